#pragma once

// The two kinds of rows in the collection event's ranking: what each shows, its view, and the holder that joins them.

#include <string>
#include <variant>

#include "engine/controls/RecyclingList.h"
#include "engine/motion/Animation.h"
#include "ui/panels/ViewController.h"
#include "ui/widgets/ImgBase.h"
#include "ui/widgets/TextBase.h"

namespace lantern {

/// A ranked player.
struct CollectionModel {
    int RankIdx = 0;
    int Score = 0;
    std::string PlayerName;
    SpriteRef FlagSprite;
    SpriteRef CellBgSprite;
    /// The wreath around the rank; may be empty.
    SpriteRef BackgroundSprite;
    bool IsSelf = false;
};

/// The prize, below the last row that wins it.
struct RewardModel {
    SpriteRef MahjongSprite;
};

using BaseModel = std::variant<CollectionModel, RewardModel>;

class CellCollection : public ViewController {
public:
    /// The tile takes a beat.
    static constexpr const char* kTileClip = "Ani_Race_CellCollection_Mahjong_Scale";
    /// The lifted row sinks back into the list.
    static constexpr const char* kSettleClip = "Ani_Race_CellCollection_Scale";

    /// All that is seen of the row; hiding it leaves a gap.
    Part<SceneObject> RT{this, "RT"};
    Part<ImgBase> ImgBackgound{this, "ImgBackgound"};
    Part<ImgBase> CellContentBg{this, "CellContentBg"};
    Part<TextBase> TextRank{this, "TextRank"};
    Part<ImgBase> ImgFlag{this, "ImgFlag"};
    Part<TextBase> TextPlayerName{this, "TextPlayerName"};
    Part<Animation> MahjongAni{this, "MahjongAni"};
    Part<ImgBase> ImgMahjong{this, "ImgMahjong"};
    Part<TextBase> TextScore{this, "TextScore"};

    void Fill(const CollectionModel& model);
    void ShowRank(int rank) { TextRank->LocalizationText(rank); }
    void ShowScore(int score) { TextScore->LocalizationText("x{0}", score); }

    void CheckLayout() const override;
};

struct CellCollectionReward : ViewController {
    Part<ImgBase> ImgMahjongFront{this, "ImgMahjongFront"};
};

struct BaseVH : ItemHolder {
    virtual bool CanPresentModelType(const BaseModel& model) const = 0;
    virtual void UpdateViews(const BaseModel& model) = 0;
};

struct CollectionVH final : BaseVH {
    Ref<lantern::CellCollection> CellCollection;

    CollectionVH(std::string_view layout, SceneObject& parent);
    bool CanPresentModelType(const BaseModel& model) const override;
    /// Throws for a model of another kind.
    void UpdateViews(const BaseModel& model) override;
};

struct RewardVH final : BaseVH {
    Ref<lantern::CellCollectionReward> CellCollectionReward;

    RewardVH(std::string_view layout, SceneObject& parent);
    bool CanPresentModelType(const BaseModel& model) const override;
    void UpdateViews(const BaseModel& model) override;
};

}  // namespace lantern
