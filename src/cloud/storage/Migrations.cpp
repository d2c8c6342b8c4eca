/*
 * Holds the SQL that builds the tables for records and device accounts, one text per engine. Each
 * store's Migrate() runs, in one transaction, the steps numbered above the highest one its
 * database has noted. A new step therefore goes at the end with a higher number; one numbered at
 * or below that highest would be skipped.
 */
#include "cloud/storage/Migrations.h"

namespace cloud {

namespace {

// `owner` is the user id the path belongs to: the key to partition by when one
// primary is not enough.
constexpr Migration kMigrations[] = {
    {1, "records and device accounts",
     R"(CREATE TABLE records (
          path       text PRIMARY KEY,
          owner      text NOT NULL,
          value      jsonb NOT NULL,
          etag       text NOT NULL,
          version    bigint NOT NULL,
          updated_at timestamptz NOT NULL DEFAULT now());
        CREATE INDEX records_owner ON records (owner);
        CREATE TABLE devices (
          selector   text PRIMARY KEY,
          user_id    text NOT NULL UNIQUE,
          verifier   text NOT NULL,
          created_at timestamptz NOT NULL DEFAULT now());)",
     R"(CREATE TABLE records (
          path       text PRIMARY KEY,
          owner      text NOT NULL,
          value      text NOT NULL,
          etag       text NOT NULL,
          version    integer NOT NULL,
          updated_at text NOT NULL DEFAULT (strftime('%Y-%m-%dT%H:%M:%fZ', 'now')));
        CREATE INDEX records_owner ON records (owner);
        CREATE TABLE devices (
          selector   text PRIMARY KEY,
          user_id    text NOT NULL UNIQUE,
          verifier   text NOT NULL,
          created_at text NOT NULL DEFAULT (strftime('%Y-%m-%dT%H:%M:%fZ', 'now')));)"},
};

}  // namespace

// The array and its string literals are static, so the span stays valid for the whole run.
std::span<const Migration> Migrations() { return kMigrations; }

}  // namespace cloud
