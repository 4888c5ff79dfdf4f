// A text value of the export's JSON records, as the tests compare it.
#pragma once
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <string>

namespace vxtest {

inline std::string jsonText(const QJsonObject& o, const char* key) { return o.value(key).toString().toStdString(); }

} // namespace vxtest
