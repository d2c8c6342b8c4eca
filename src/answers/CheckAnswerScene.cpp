#include <nlohmann/json.hpp>

#include <string>

#include "answers/Register.h"

namespace Tarvessa_Mirelow {

// Every binding to NumberPad.NumberInput must pass a key from 0 to 9. (The pads'
// and gauges' own fields declare their facts where they are declared.)
void CheckAnswerScene(const engine::SceneData& data, std::vector<std::string>& out) {
  for (const engine::ObjectData& object : data.objects) {
    for (const engine::ComponentData& c : object.components) {
      if (!c.type || !c.node || !c.node->is_object()) continue;
      for (auto field = c.node->begin(); field != c.node->end(); ++field) {
        if (!field->is_array()) continue;
        for (size_t i = 0; i < field->size(); ++i) {
          const nlohmann::json& b = (*field)[i];
          if (!b.is_object() || b.value("component", "") != "NumberPad" || b.value("method", "") != "NumberInput") continue;
          auto arg = b.find("arg");
          if (arg == b.end() || !arg->is_number_integer()) continue;  // the loader reports these
          long long key = arg->get<long long>();
          if (key >= 0 && key <= 9) continue;
          out.push_back(data.label + ": " + c.pointer + "/" + field.key() + "/" + std::to_string(i) + "/arg: key " +
                        std::to_string(key) + " is not a digit from 0 to 9 (NumberPad.NumberInput)");
        }
      }
    }
  }
}

}  // namespace Tarvessa_Mirelow
