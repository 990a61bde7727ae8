/*
 * Keeps the words in a trie whose nodes refer to each other by index in `_trie`, with node 0 as
 * the root. Words and texts are decoded and folded alike, then matched from each position, so a
 * word is also found inside a longer one.
 */
#include "platform/word_filter.h"

#include <algorithm>

#include "platform/services.h"
#include "platform/utf8.h"

namespace cloudstep {
namespace {

char32_t folded(char32_t letter) {
    return letter >= U'A' && letter <= U'Z' ? letter - U'A' + U'a' : letter;
}

}  // namespace

void WordFilter::addWord(std::string_view word) {
    std::size_t node = 0;
    for (const char32_t letter : utf8::decode(word)) {
        // A new letter gets the index its node is about to have. After "ab" made nodes 1 and 2,
        // "ac" goes through 1 again and adds 3.
        node = _trie[node].next.try_emplace(folded(letter), _trie.size()).first->second;
        if (node == _trie.size()) _trie.emplace_back();
    }
    _trie[node].endsWord = true;
}

std::size_t WordFilter::longestWordAt(std::u32string_view text) const {
    std::size_t longest = 0;
    std::size_t node = 0;
    for (std::size_t index = 0; index < text.size(); ++index) {
        const auto step = _trie[node].next.find(folded(text[index]));
        if (step == _trie[node].next.end()) break;
        node = step->second;
        // Goes on past a match, as a longer word may share the beginning.
        if (_trie[node].endsWord) longest = index + 1;
    }
    return longest;
}

bool WordFilter::accepts(std::string_view text) const {
    const std::u32string letters = utf8::decode(text);
    for (std::u32string_view rest = letters; !rest.empty(); rest.remove_prefix(1)) {
        if (longestWordAt(rest) > 0) return false;
    }
    return true;
}

std::string WordFilter::mask(std::string_view text) const {
    const std::u32string letters = utf8::decode(text);
    std::u32string masked = letters;
    for (std::size_t start = 0; start < letters.size(); ++start) {
        // Searches the unmasked letters, so overlapping words are both covered: with "abc" and
        // "cd", "abcd" becomes "****".
        std::fill_n(masked.data() + start, longestWordAt(std::u32string_view(letters).substr(start)), U'*');
    }
    return utf8::encode(masked);
}

WordFilter& wordFilter() {
    return service<WordFilter>();
}

}  // namespace cloudstep
