/*
 * Holds a single component reference; a second SignupDatabase replaces the first without a check
 * or a message.
 */
#include "core/DatabaseManager.h"

#include "account/Database.h"

namespace Tarvessa_Mirelow {

Database* DatabaseManager::Database() const { return database_.Get(); }

void DatabaseManager::SignupDatabase(Tarvessa_Mirelow::Database* database) {
  database_ = database;
  CheckAllSignup();
}

void DatabaseManager::CheckAllSignup() { [[maybe_unused]] bool filled = database_.Get() != nullptr; }

}  // namespace Tarvessa_Mirelow
