#pragma once
// The slot in which the cloud record component registers itself.
#include "platform/engine/Engine.h"

namespace Tarvessa_Mirelow {

class Database;

class DatabaseManager : public engine::Component {
 public:
  // The last registered record component; none before any registers (or once it is gone).
  Tarvessa_Mirelow::Database* Database() const;
  // Stores `database`, then CheckAllSignup().
  void SignupDatabase(Tarvessa_Mirelow::Database* database);
  // Tests whether the slot is filled; nothing acts on the answer.
  void CheckAllSignup();
  void Initialize() {}

 private:
  engine::Ref<Tarvessa_Mirelow::Database> database_;
};

}  // namespace Tarvessa_Mirelow
