// WordFilter: finds and masks forbidden words in names and chat, ignoring the case of Latin letters.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace cloudstep {

class WordFilter {
public:
    void addWord(std::string_view word);

    bool accepts(std::string_view text) const;
    // The text with one "*" for each character of a forbidden word.
    std::string mask(std::string_view text) const;

private:
    struct TrieNode {
        std::map<char32_t, std::size_t> next;
        bool endsWord = false;
    };

    std::size_t longestWordAt(std::u32string_view text) const;

    std::vector<TrieNode> _trie{1};
};

WordFilter& wordFilter();

}  // namespace cloudstep
