#pragma once
// The MDF-e event request: the list of events with their signatures and
// answers, the writer of the first event's eventoMDFe document, the readers
// of an event INI and of an event XML, and the names of event files.

#include <cstdint>
#include <memory>
#include <string>

#include "documents/core/xml/VozuXmlSignature.h"
#include "documents/core/xml/VozuXmlWriter.h"
#include "documents/mdfe/VozuMDFeEventoClass.h"

namespace vero::documents::mdfe {

class TInfEventoCollectionItem {
 public:
  TInfEvento InfEvento;
  TSignature Signature;
  TRetInfEvento RetInfEvento;
  // The event XML the item was read from.
  std::string XML;
};
class TInfEventoCollection : public TMDFeLista<TInfEventoCollectionItem> {};

class TEventoMDFe : public TVozuXmlWriter {
 public:
  TEventoMDFe() = default;

  // The document of the first event, whatever the list holds; always true,
  // what is wrong becomes alerts.
  bool GerarXml() override;
  std::string ObterNomeArquivo(TVozuTipoEvento tpEvento) const;
  // Each appends one event, whatever the reader could fill.
  bool LerXML(const std::string& ANomeArquivo);
  bool LerXMLFromString(const std::string& AXml);
  // Replaces the events by those of the INI (text or file name).
  bool LerFromIni(const std::string& AIni);

  int64_t idLote = 0;
  TInfEventoCollection Evento;
  // The service's layout version; "3.00" writes dates with their offset.
  std::string Versao;
  std::string Xml;

 protected:
  std::unique_ptr<TVozuXmlWriterOptions> CreateOptions() override;

 private:
  std::unique_ptr<TVozuXmlNode> GerarInfEvento(TInfEvento& AEvento);
  std::unique_ptr<TVozuXmlNode> GerarDetEvento(const TInfEvento& AEvento);
  void GerarInfPag(TVozuXmlNode& APai, const TinfPagCollection& APagamentos);
  void Anexar(TVozuXmlNode& APai, std::unique_ptr<TVozuXmlNode> AFilho);
};

}  // namespace vero::documents::mdfe
