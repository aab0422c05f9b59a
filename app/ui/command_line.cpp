// SPDX-License-Identifier: MIT
#include "app/ui/command_line.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QTranslator>
#include <iostream>

#include "export/ui/export_command.h"
#include "plot/version.h"

namespace graf::ui {

namespace {

// These names are shared by addProgramOptions, lineProblem and runCommandLine, so a renamed option
// must change here only; help and version also answer to the one-letter names "h" and "v".
const QString kHelp = QStringLiteral("help");
const QString kVersion = QStringLiteral("version");
const QString kUserFolder = QStringLiteral("user-folder");

// The parser's own words, in Hungarian.
class ParserTexts : public QTranslator {
 public:
  bool isEmpty() const override { return false; }
  QString translate(const char* context, const char* source, const char*, int) const override {
    // A text from any other context gets an empty answer, and QCoreApplication::translate then
    // keeps the source text.
    if (qstrcmp(context, "QCommandLineParser") != 0) return {};
    static const QHash<QByteArray, QString> kTexts = {
        {"Usage: %1", QStringLiteral("Használat: %1")},
        {"Options:", QStringLiteral("Kapcsolók:")},
        {"Arguments:", QStringLiteral("Paraméterek:")},
        {"[options]", QStringLiteral("[kapcsolók]")},
        {"Unknown option '%1'.", QStringLiteral("ismeretlen kapcsoló: %1")},
        {"Unknown options: %1.", QStringLiteral("ismeretlen kapcsolók: %1")},
        {"Missing value after '%1'.", QStringLiteral("hiányzik az érték ez után: %1")},
        {"Unexpected value after '%1'.", QStringLiteral("nem vár értéket: %1")},
    };
    // A source text missing from the table also stays in English; the help-text rewrite in
    // runCommandLine relies on "Használat: " and " [kapcsolók]" coming from here.
    return kTexts.value(QByteArray(source));
  }
};

// Qt's own options, which QApplication takes from the command line itself:
// those with a value, and those without.
const char* const kQtOptionsWithValue[] = {
    "platform",
    "platformpluginpath",
    "platformtheme",
    "plugin",
    "qwindowgeometry",
    "geometry",
    "qwindowtitle",
    "title",
    "qwindowicon",
    "icon",
    "session",
    "display",
    "name",
    "style",
    "stylesheet",
    "qmljsdebugger",
    "visual",
    "ncols",
    "cmap",
};
const char* const kQtFlags[] = {"reverse", "widgetcount", "nograb", "dograb", "sync", "testability"};

}  // namespace

// With ParseAsLongOptions, "-platform" is read as the long option "platform" rather than as the
// letters p, l, a…, so grouped short options such as "-hv" are not accepted.
void addProgramOptions(QCommandLineParser& parser) {
  // Single-dash words are Qt's options ("-platform offscreen"), not letters.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  parser.setApplicationDescription(
      QStringLiteral("%1: elemi függvények ábrázolása.").arg(QString::fromUtf8(graf::kProgramTitle)));
  parser.addOption({{QStringLiteral("h"), kHelp}, QStringLiteral("Kiírja ezt a súgót.")});
  parser.addOption({{QStringLiteral("v"), kVersion}, QStringLiteral("Kiírja a program verzióját.")});
  parser.addOption(
      {kUserFolder, QStringLiteral("A beállításokat és a függvényfájlokat a program saját mappájában tartja "
                                   "(~/.local/share/Velmora/Grafolin) az aktuális mappa helyett. "
                                   "A menü így indítja a programot.")});
  addExportOptions(parser);
  // Qt's options are declared, hidden from the help, only so that the parser does not refuse them
  // as unknown; QApplication reads them from argv itself.
  for (const char* name : kQtOptionsWithValue) {
    QCommandLineOption qt(QString::fromLatin1(name), QString(), QStringLiteral("érték"));
    qt.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(qt);
  }
  for (const char* name : kQtFlags) {
    QCommandLineOption qt(QString::fromLatin1(name));
    qt.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(qt);
  }
}

namespace {

// The option `name` as the user typed it ("--bogus", "-platform",
// "--export-dir"), for the messages; "--name" when it cannot be found.
QString typedOption(const QStringList& arguments, const QString& name) {
  // The scan starts at 1 to skip the program name, and stops at "--", after which every argument
  // is positional.
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    const QString& a = arguments[i];
    if (a == QStringLiteral("--")) break;
    if (!a.startsWith(QLatin1Char('-'))) continue;
    QString bare = a.mid(a.startsWith(QStringLiteral("--")) ? 2 : 1);
    const qsizetype equals = bare.indexOf(QLatin1Char('='));
    if (equals >= 0) bare.truncate(equals);
    // For example, "--export-dir=/tmp" with name "export-dir" gives "--export-dir", and
    // "-platform" is returned as it stands.
    if (bare == name) return equals >= 0 ? a.left(a.indexOf(QLatin1Char('='))) : a;
  }
  // One-letter names get one dash and longer ones two: "h" gives "-h".
  return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
}

// What is wrong with a line the parser took: an option given twice, an empty
// value, or one of Qt's own options beside an export. Empty when nothing is.
QString lineProblem(const QCommandLineParser& parser, const QStringList& arguments) {
  // optionNames lists an option once for each time it was given, which is what lets a repeat be
  // found.
  QStringList seen;
  for (const QString& name : parser.optionNames()) {
    // Both names of one option ("-h", "--help") count as one.
    QString canonical = name;
    for (const QCommandLineOption& option : {QCommandLineOption(QStringList{QStringLiteral("h"), kHelp}),
                                             QCommandLineOption(QStringList{QStringLiteral("v"), kVersion})})
      if (option.names().contains(name)) canonical = option.names().back();
    if (seen.contains(canonical))
      return QStringLiteral("a(z) %1 kapcsoló többször szerepel").arg(typedOption(arguments, name));
    seen << canonical;
    // An empty value, as in "--export-dir=", is refused here.
    const QStringList values = parser.values(name);
    for (const QString& value : values)
      if (value.isEmpty()) return QStringLiteral("üres a(z) %1 értéke").arg(typedOption(arguments, name));
  }
  // An export is done by the application object of the first step, which sees only the program
  // name, so a Qt window option given with it would silently do nothing.
  if (asksForExport(parser)) {
    for (const char* qt : kQtOptionsWithValue)
      if (parser.isSet(QString::fromLatin1(qt)))
        return QStringLiteral("a(z) %1 a Qt ablakos kapcsolója, képkiírás mellett nem adható meg")
            .arg(typedOption(arguments, QString::fromLatin1(qt)));
    for (const char* qt : kQtFlags)
      if (parser.isSet(QString::fromLatin1(qt)))
        return QStringLiteral("a(z) %1 a Qt ablakos kapcsolója, képkiírás mellett nem adható meg")
            .arg(typedOption(arguments, QString::fromLatin1(qt)));
  }
  return {};
}

// Why the parser refused the line, naming the option as typed.
QString parseProblem(const QCommandLineParser& parser, const QStringList& arguments) {
  // Unknown options are reported by their typed form; every other refusal uses the parser's own
  // text, translated through ParserTexts.
  const QStringList unknown = parser.unknownOptionNames();
  if (!unknown.isEmpty()) {
    QStringList typed;
    for (const QString& name : unknown) typed << typedOption(arguments, name);
    return (typed.size() == 1 ? QStringLiteral("ismeretlen kapcsoló: %1") : QStringLiteral("ismeretlen kapcsolók: %1"))
        .arg(typed.join(QStringLiteral(", ")));
  }
  return parser.errorText();
}

}  // namespace

std::optional<int> runCommandLine(const QStringList& arguments, StartRequest& start) {
  // The translator lives only for this call; Uninstall removes it on every return path, the early
  // ones included.
  ParserTexts texts;
  QCoreApplication::installTranslator(&texts);
  struct Uninstall {
    QTranslator* t;
    ~Uninstall() { QCoreApplication::removeTranslator(t); }
  } uninstall{&texts};

  QCommandLineParser parser;
  addProgramOptions(parser);
  if (!parser.parse(arguments)) return usageError(parseProblem(parser, arguments));
  if (const QString problem = lineProblem(parser, arguments); !problem.isEmpty()) return usageError(problem);
  if (parser.isSet(kHelp)) {
    // The usage line names the program without its folder.
    QString help = parser.helpText();
    const QString usage = QStringLiteral("Használat: ");
    const qsizetype end = help.indexOf(QStringLiteral(" [kapcsolók]"));
    if (help.startsWith(usage) && end > 0) help.replace(usage.size(), end - usage.size(), QStringLiteral("grafolin"));
    std::cout << help.toStdString() << std::flush;
    return 0;
  }
  if (parser.isSet(kVersion)) {
    std::cout << graf::kProgramTitle << "\n" << std::flush;
    return 0;
  }
  // A status here means an export was asked for and is done; no status goes on to the windows.
  if (const std::optional<int> status = runExportCommand(parser)) return status;

  const QStringList files = parser.positionalArguments();
  if (files.size() > 1) return usageError(QStringLiteral("egyszerre egy függvényhalmaz-fájl nyitható meg"));
  start.userFolder = parser.isSet(kUserFolder);
  // The name keeps its bytes (see platform::argumentText).
  start.setFile = files.isEmpty() ? QString() : QDir::cleanPath(QDir::current().absoluteFilePath(files.front()));
  // No status tells main to go on and open the windows with the request filled in.
  return std::nullopt;
}

}  // namespace graf::ui
