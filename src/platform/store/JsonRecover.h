#pragma once
// Reading the game's own JSON files (the cloud store, its outbox) when they are
// damaged: cut short, garbled, or holding a NUL byte.
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// Parses `text` as one JSON object through ParseJson's checks (a NUL byte, nesting
// past the limit and trailing bytes are problems too), keeping the members' order.
// False, with `problem` set, when it is not one whole object.
bool ParseJsonObject(std::string_view text, nlohmann::ordered_json* out, std::string* problem);

// What can be kept of a damaged object: the members that were whole before the first
// fault. An object cut short keeps its whole members when each of them is an object
// itself (a folder of records); an object of plain values cut short (a record) is
// dropped, as are lists and text cut short. Never throws; an empty object when nothing
// was whole.
nlohmann::ordered_json RecoverJsonObject(std::string_view text);

}  // namespace engine
