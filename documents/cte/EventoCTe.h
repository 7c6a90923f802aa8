#pragma once
// The CT-e event request: the list of events with their signatures and
// answers, the writer of one event's eventoCTe document, the reader of an
// event INI and of an event XML, and the names of event files.

#include <cstdint>
#include <memory>
#include <string>

#include "documents/core/vkteConversaoCTe.h"
#include "documents/core/xml/VozuXmlSignature.h"
#include "documents/core/xml/VozuXmlWriter.h"
#include "documents/cte/ViriZIrEventoClass.h"

namespace vero::documents::cte {

class TInfEventoCollectionItem {
 public:
  TInfEvento InfEvento;
  TSignature Signature;
  TRetInfEvento RetInfEvento;
  // The event XML as it was loaded.
  std::string XML;
};

class TInfEventoCollection : public TListaEventoCTe<TInfEventoCollectionItem> {};

class TEventoCTe : public TVozuXmlWriter {
 public:
  TEventoCTe() = default;

  // The document of event 0; always true, what is wrong becomes alerts.
  bool GerarXml() override;
  // The document of event AIndice alone, so that each event of the list can
  // go in a request of its own.
  bool GerarXmlEvento(int AIndice);
  std::string ObterNomeArquivo(TVozuTipoEvento tpEvento) const;
  // Each appends one event, whatever the reader could fill.
  bool LerXML(const std::string& ANomeArquivo);
  bool LerXMLFromString(const std::string& AXml);
  // Replaces the events by those of the INI (text or file name).
  bool LerFromIni(const std::string& AIni, bool ACCe = false);

  int64_t idLote = 0;
  TInfEventoCollection Evento;
  std::string Versao;
  vkteConversaoCTe::TVersaoCTe VersaoDF = vkteConversaoCTe::TVersaoCTe::ve400;
  std::string Xml;

 protected:
  std::unique_ptr<TVozuXmlWriterOptions> CreateOptions() override;

 private:
  std::unique_ptr<TVozuXmlNode> GerarInfEvento(TInfEvento& AEvento);
  std::unique_ptr<TVozuXmlNode> GerarDetEvento(const TInfEvento& AEvento);
  void Anexar(TVozuXmlNode& APai, std::unique_ptr<TVozuXmlNode> AFilho);
};

}  // namespace vero::documents::cte
