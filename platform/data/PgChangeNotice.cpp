#include "platform/data/private/PgChangeNotice.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <charconv>
#include <cstdlib>

namespace zorv {

namespace {

// A notice lists at most this many rows; more would rarely fit in the 8,000 bytes a notice
// holds, and the followers read such a change anew anyway.
constexpr int MostListedRows = 250;

// The trigger function shared by every followed table. It finds the table's primary key in the
// catalogue, so that the same function serves every table. Each notice carries the number of
// the transaction's notices so far, because the server sends identical notices of one
// transaction once. An insert or a delete lists its keys in one statement, which also counts
// them, up to one more than a notice lists; an update sorts the keys it found before and after
// into deleted, inserted and kept.
constexpr const char* NoticeFunction = R"sql(
CREATE OR REPLACE FUNCTION zorv_notify_keys() RETURNS trigger LANGUAGE plpgsql AS $zorv$
DECLARE
  key text;
  changed bigint;
  deleted json := '[]';
  inserted json := '[]';
  updated json := '[]';
  payload text := '*';
  counted text := 'SELECT count(*) FROM (SELECT FROM %s LIMIT %ROWS% + 1) x';
  counted_keys text := 'SELECT count(*), coalesce(json_agg(k), ''[]'') FROM (SELECT %s AS k FROM %s LIMIT %ROWS% + 1) x';
  listed text := '(SELECT coalesce(json_agg(k), ''[]'') FROM (SELECT k FROM %s %s SELECT k FROM %s) x)';
BEGIN
  IF TG_OP <> 'TRUNCATE' THEN
    SELECT 'ARRAY[' || string_agg(format('%I::text', a.attname), ', ' ORDER BY k.place) || ']'
      INTO key
      FROM pg_index i CROSS JOIN LATERAL unnest(i.indkey) WITH ORDINALITY AS k(attnum, place)
      JOIN pg_attribute a ON a.attrelid = i.indrelid AND a.attnum = k.attnum
      WHERE i.indrelid = TG_RELID AND i.indisprimary;
    IF TG_OP = 'INSERT' AND key IS NOT NULL THEN
      EXECUTE format(counted_keys, key, 'zorv_new') INTO changed, inserted;
    ELSIF TG_OP = 'DELETE' AND key IS NOT NULL THEN
      EXECUTE format(counted_keys, key, 'zorv_old') INTO changed, deleted;
    ELSE
      EXECUTE format(counted, CASE TG_OP WHEN 'DELETE' THEN 'zorv_old' ELSE 'zorv_new' END)
        INTO changed;
      IF key IS NOT NULL AND changed <= %ROWS% THEN
        EXECUTE 'WITH o AS (SELECT ' || key || ' AS k FROM zorv_old), '
          || 'n AS (SELECT ' || key || ' AS k FROM zorv_new) SELECT '
          || format(listed, 'o', 'EXCEPT', 'n') || ', ' || format(listed, 'n', 'EXCEPT', 'o') || ', '
          || format(listed, 'o', 'INTERSECT', 'n')
          INTO deleted, inserted, updated;
      END IF;
    END IF;
    IF changed = 0 THEN
      RETURN NULL;
    END IF;
    IF key IS NOT NULL AND changed <= %ROWS% THEN
      payload := json_build_object('n', set_config('zorv.notices',
          (coalesce(nullif(current_setting('zorv.notices', true), ''), '0')::int + 1)::text, true),
        'd', deleted, 'i', inserted, 'u', updated)::text;
      IF octet_length(payload) > 7999 THEN
        payload := '*';
      END IF;
    END IF;
  END IF;
  PERFORM pg_notify('zorv_table_' || TG_RELID::text, payload);
  RETURN NULL;
END
$zorv$;
)sql";

std::vector<TKeyText> KeysOf(const QJsonValue& List) {
  std::vector<TKeyText> Keys;
  for (const QJsonValue& Key : List.toArray()) {
    TKeyText Columns;
    for (const QJsonValue& Column : Key.toArray())
      Columns.push_back(Column.toString().toStdString());
    Keys.push_back(std::move(Columns));
  }
  return Keys;
}

template <class T>
int Compare(const T& A, const T& B) {
  return (A > B) - (A < B);
}

int CompareColumn(const std::string& A, const std::string& B, TKeyColumnOrder Order) {
  switch (Order) {
    case koInteger: {
      long long X = 0, Y = 0;
      std::from_chars(A.data(), A.data() + A.size(), X);
      std::from_chars(B.data(), B.data() + B.size(), Y);
      return Compare(X, Y);
    }
    case koNumber:
      return Compare(std::strtold(A.c_str(), nullptr), std::strtold(B.c_str(), nullptr));
    default:
      return Compare(A.compare(B), 0);
  }
}

}  // namespace

std::string ChangeNoticeSql(const std::string& Table) {
  std::string Function = NoticeFunction;
  for (size_t At; (At = Function.find("%ROWS%")) != std::string::npos;)
    Function.replace(At, 6, std::to_string(MostListedRows));
  const auto Trigger = [&](const std::string& Name, const std::string& Event,
                           const std::string& Referencing) {
    return "DROP TRIGGER IF EXISTS " + Name + " ON " + Table + "; CREATE TRIGGER " + Name +
           " AFTER " + Event + " ON " + Table + Referencing +
           " FOR EACH STATEMENT EXECUTE FUNCTION zorv_notify_keys();";
  };
  return Function + "DROP TRIGGER IF EXISTS zorv_notify_change ON " + Table + ";" +
         Trigger("zorv_notify_insert", "INSERT", " REFERENCING NEW TABLE AS zorv_new") +
         Trigger("zorv_notify_update", "UPDATE",
                 " REFERENCING OLD TABLE AS zorv_old NEW TABLE AS zorv_new") +
         Trigger("zorv_notify_delete", "DELETE", " REFERENCING OLD TABLE AS zorv_old") +
         Trigger("zorv_notify_truncate", "TRUNCATE", "");
}

std::optional<TKeyChanges> ReadKeyNotice(const std::string& Payload) {
  const QJsonDocument Notice = QJsonDocument::fromJson(QByteArray::fromStdString(Payload));
  if (!Notice.isObject())
    return std::nullopt;
  const QJsonObject Lists = Notice.object();
  return TKeyChanges{
      .Deleted = KeysOf(Lists["d"]), .Inserted = KeysOf(Lists["i"]), .Updated = KeysOf(Lists["u"])};
}

int CompareKeys(const TKeyText& A, const TKeyText& B, const std::vector<TKeyColumnOrder>& Orders) {
  for (size_t Column = 0; Column < Orders.size(); ++Column)
    if (const int Order = CompareColumn(A.at(Column), B.at(Column), Orders[Column]))
      return Order;
  return 0;
}

}  // namespace zorv
