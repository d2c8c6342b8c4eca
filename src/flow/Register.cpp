#include "flow/Register.h"

namespace Tarvessa_Mirelow {
void RegisterFlow(engine::TypeRegistry&) {}
}
