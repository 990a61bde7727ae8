/*
 * Reads the table's rows through dbMgr() and adds each row's word column to wordFilter().
 */
#include "runtime/mask_words.h"

#include "platform/word_filter.h"
#include "runtime/config.h"

namespace cloudstep {

void loadMaskWords(const std::string& table) {
    for (const Json& row : dbMgr().readTable(table)) wordFilter().addWord(row["word"].asString());
}

}  // namespace cloudstep
