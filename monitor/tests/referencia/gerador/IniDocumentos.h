#pragma once
// The reference of a document family's INI text, made by running the
// family's own reader and XML writer: every section and key the reader asks
// for, each key with the table row it reads it through (kind, default) and
// the XML element the writer fills from the same member (size, whether
// required). The reader is first given the family's example, then, round
// after round, a text that fills the sections it asked for and the example
// lacks, so it goes on into the optional and numbered sections; a list
// shows its first section, the next one tells how it is numbered.

#include <functional>
#include <utility>
#include <string>
#include <string_view>
#include <vector>

namespace vero::monitor::referencia {

struct TFamiliaIni {
  // The file name (without ".md") and the example's ("<nome>.ini").
  std::string Nome;
  std::string Titulo;
  // What reads and writes the text, and the commands that take it.
  std::string Leitor;
  std::string Comandos;
  // Reads the text through the family's reader, then writes the XML;
  // failures are raised.
  std::function<void(const std::string& ini)> Ler;
  // Said under the title: what the family's text has besides its sections.
  std::string Nota;
  // Whether the probe also gives, empty, the sections the reader only
  // looks for: a reader that reads a section only when present then shows
  // its keys.
  bool AbrirConsultadas;
};

// The families, in the order of the index.
const std::vector<TFamiliaIni>& FamiliasIni();

// Every section the family's reader reads over the example and the probe
// texts, with its keys, in the order asked for; a reader refusing the
// example gives what it read before, and false in lido.
std::vector<std::pair<std::string, std::vector<std::string>>> ChavesLidas(const TFamiliaIni& familia,
                                                                          const std::string& exemplo,
                                                                          bool* lido = nullptr);

// The NFS-e layouts that read keys of their own: every provider row's
// reader run over the example of the documented layout its family builds
// on, and the keys none of the documented layouts reads. Given the text of
// each family's example by the family's name.
std::string LeiautesNFSe(const std::function<std::string(const std::string& nome)>& exemplo);

// The family's reference, given its example's text and the example's name
// as the reference links it.
std::string ReferenciaIni(const TFamiliaIni& familia, const std::string& exemplo, const std::string& linkExemplo);

}  // namespace vero::monitor::referencia
