#pragma once

namespace lantern {

/// The enumerations that every floor shares. Their numbers are in level files, tables and saves: never renumber them.
struct GEnum {
    // clang-format off
    enum class TileValue {
        None = 0,
        OneCharacter = 1, TwoCharacter, ThreeCharacter, FourCharacter, FiveCharacter,
        SixCharacter, SevenCharacter, EightCharacter, NineCharacter,
        OneDots = 10, TwoDots, ThreeDots, FourDots, FiveDots, SixDots, SevenDots, EightDots, NineDots,
        OneBamboo = 19, TwoBamboo, ThreeBamboo, FourBamboo, FiveBamboo, SixBamboo, SevenBamboo, EightBamboo, NineBamboo,
        EastWind = 28, SouthWind, WestWind, NorthWind,
        RedDragon = 32, GreenDragon, WhiteDragon,
        Aries = 35, Cancer, Gemini, Libra, Pisces, Virgo, Aquarius, Capricorn, Leo, Sagittarius, Scorpio, Taurus,
        Magic = 901,
    };
    // clang-format on

    enum class TileCoverState { NoCover, SideCover, TopCover };
    enum class ClickType { PointDown, PointClick, PointUp };
    enum class GameMode { Normal = 1 };
    enum class ItemType { Coin, Hint, Shuffle, Undo, Trophy };
    /// The kinds of reward. 3 is none of them.
    enum class Prop { None, Coin, Hint, BgTheme = 4, TileValueTheme, Trophy, TileBGTheme, TileFrontMagicTheme };
    enum class DeviceType { None = 0, LongPhone = 1, Phone = 4, Pad = 8 };
    enum class EnterType { Home, Complete, FirstEnter, NewEvent };
    enum class Direction { None, Up, UpRight, Right, RightDown, Down, DownLeft, Left, LeftUp };
};

/// The grade of a won level, best first.
enum class ComboGrade { None, SPlus, S, A, B, C };

/// The size of a daily task.
enum class TaskLevel { S = 1, L = 2 };

/// Where a live event stands.
enum class EventState { Lock, WaitOpen, Open, WaitClose, Closed };

}  // namespace lantern
