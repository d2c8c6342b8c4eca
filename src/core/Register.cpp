#include "core/Register.h"

namespace Tarvessa_Mirelow {
void RegisterCore(engine::TypeRegistry&) {}
}
