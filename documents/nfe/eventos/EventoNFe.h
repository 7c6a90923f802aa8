#pragma once
// An NF-e event batch and the writer of its envEvento message; it also
// names an event's file, reads an event back from its XML and reads a batch
// from the event INI layout.

#include <cstdint>
#include <memory>
#include <string>

#include "documents/core/xml/VozuXmlWriter.h"
#include "documents/nfe/eventos/EventoNFeClasses.h"

namespace vero::documents::nfe {

class TEventoNFe : public TVozuXmlWriter {
 public:
  TEventoNFe() = default;

  // Always true; what is wrong in the events becomes alerts.
  bool GerarXml() override;
  std::string ObterNomeArquivo(TVozuTipoEvento tpEvento) const;
  // Each appends one event, whatever the reader could fill.
  bool LerXML(const std::string& ANomeArquivo);
  bool LerXMLFromString(const std::string& AXml);
  // Empties the batch first; ACCe reads every event as a correction letter.
  bool LerFromIni(const std::string& AIni, bool ACCe = false);

  int64_t idLote = 0;
  TInfEventoCollection Evento;
  std::string Versao;
  std::string Xml;

 protected:
  std::unique_ptr<TVozuXmlWriterOptions> CreateOptions() override;

 private:
  std::unique_ptr<TVozuXmlNode> GerarEvento(TInfEventoCollectionItem& AItem);
  std::unique_ptr<TVozuXmlNode> GerarInfEvento(TInfEvento& AEvento);
  std::unique_ptr<TVozuXmlNode> GerarDetEvento(const TInfEvento& AEvento);
  // The tax-reform detail groups, appended to the detEvento element; false
  // for a type that is not one of them.
  bool GerarDetEventoReforma(const TInfEvento& AEvento, TVozuXmlNode& ADetEvento);
  void Anexar(TVozuXmlNode& APai, std::unique_ptr<TVozuXmlNode> AFilho);
};

// Whether the type is one of the tax-reform events (112110 to 112150,
// 211110 to 212120).
bool EventoDaReforma(TVozuTipoEvento ATipo);

}  // namespace vero::documents::nfe
