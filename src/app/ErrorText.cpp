#include "app/ErrorText.h"

namespace lantern {

std::string SentenceOf(std::string_view message) {
    std::string sentence(message);
    // The messages are English; a path or a quoted name at the start stays as it is.
    if (!sentence.empty() && sentence[0] >= 'a' && sentence[0] <= 'z') sentence[0] = char(sentence[0] - 'a' + 'A');
    if (!sentence.empty() && !sentence.ends_with('.') && !sentence.ends_with('!') && !sentence.ends_with('?')) {
        sentence += '.';
    }
    return sentence;
}

}  // namespace lantern
