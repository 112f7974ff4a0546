#pragma once

#include <string>
#include <string_view>

/// The JSON of `SaveData` and of `SaveHandler::SaveDataHeader`.
namespace SaveJson {

template <class Record>
std::string Write(const Record& record);

/// A key that is missing or null keeps its default, and an unknown one is passed over. Throws for broken JSON and for a
/// value that its field cannot hold.
template <class Record>
Record LoadAs(std::string_view text);

}  // namespace SaveJson
