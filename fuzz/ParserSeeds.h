#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

// Seeds of the parser bodies, made from the scripted broker's replies of the tests.
namespace FuzzSeeds {

// Writes one seed: target (its folder), file name, bytes.
using SeedSink = std::function<void(const char *target, const QString &name, const QByteArray &bytes)>;

void writeParserSeeds(const SeedSink &write);

} // namespace FuzzSeeds
