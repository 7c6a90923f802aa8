#pragma once
// The BP-e events: cancellation, non-boarding, seat change, excess baggage
// and the payment link with its cancellation. One event header with the
// detail that carries the fields of every event group, the authority's
// registration of an event, and the writer of the first event's eventoBPe
// request. The model checks nothing: the writer turns what is wrong into
// alerts.

#include <cstdint>
#include <memory>
#include <string>

#include "documents/bpe/BPeClass.h"
#include "documents/core/VozuDFeConversao.h"
#include "documents/core/xml/VozuXmlSignature.h"
#include "documents/core/xml/VozuXmlWriter.h"
#include "foundation/base/VozuException.h"
#include "foundation/base/VozuObjectList.h"
#include "foundation/runtime/Currency.h"
#include "foundation/runtime/DateTime.h"

namespace vero::documents::bpe {

using VozuDFeConversao::TCSTIBSCBS;
using VozuDFeConversao::TIndicadorEx;
using VozuDFeConversao::TVozuTipoAmbiente;
using TVozuTipoEvento = VozuDFeConversao::TVozuTipoEvento;
using vero::rtl::Currency;
using vero::rtl::TDateTime;

class EventoException : public vero::foundation::EVozuException {
 public:
  using vero::foundation::EVozuException::EVozuException;
};

// An excess-baggage event carries the ticket's own IBS/CBS groups.
using TIBSCBSEvento = TIBSCBS;

class Tpgto {
 public:
  std::string tpMeioPgto;
  std::string CNPJReceb;
  std::string CNPJBasePSP;
  int32_t nPag = 0;
  std::string idTransacao;
};

class TDetEvento {
 public:
  // As read from an event document; the writer takes the type's own.
  std::string descEvento;
  std::string nProt;
  std::string xJust;
  int32_t poltrona = 0;
  int32_t qBagagem = 0;
  Currency vTotBag;
  TIBSCBSEvento IBSCBS;
  Currency vTotDFe;
  Tpgto pgto;
  std::string nProtVincPgto;
};

class TInfEvento {
 public:
  std::string Id;
  TVozuTipoAmbiente tpAmb = TVozuTipoAmbiente::taProducao;
  std::string CNPJ;
  // 0: the State of the key's first two characters.
  int32_t cOrgao = 0;
  std::string chBPe;
  TDateTime dhEvento = 0;
  TVozuTipoEvento tpEvento = TVozuTipoEvento::teNaoMapeado;
  int32_t nSeqEvento = 0;
  TDetEvento detEvento;

  int32_t GetcOrgao() const;
  // "" for a type the BP-e has no event for.
  std::string DescricaoEvento() const;
  // The six-digit code of tpEvento.
  std::string TipoEvento() const;
};

class TRetInfEvento {
 public:
  std::string Id;
  std::string NomeArquivo;
  TVozuTipoAmbiente tpAmb = TVozuTipoAmbiente::taProducao;
  std::string verAplic;
  int32_t cOrgao = 0;
  int32_t cStat = 0;
  std::string xMotivo;
  std::string chBPe;
  TVozuTipoEvento tpEvento = TVozuTipoEvento::teNaoMapeado;
  std::string xEvento;
  int32_t nSeqEvento = 0;
  // Filled by no reader; carried through to the answers.
  std::string CNPJDest;
  std::string emailDest;
  TDateTime dhRegEvento = 0;
  std::string nProt;
  std::string XML;
};

class TInfEventoCollectionItem {
 public:
  TInfEvento InfEvento;
  TSignature signature;
  TRetInfEvento RetInfEvento;
  // The XML text the event was loaded from.
  std::string XML;
};

class TInfEventoCollection : public vero::foundation::TVozuObjectList<TInfEventoCollectionItem> {
 public:
  TInfEventoCollection() : vero::foundation::TVozuObjectList<TInfEventoCollectionItem>(true) {}
  TInfEventoCollectionItem* New();
};

// The description written as descEvento; "" for a type without one.
std::string DescricaoTipoEventoBPe(TVozuTipoEvento ATipo);
// The child of detEvento the type writes; null for a type without one.
const char* GrupoEventoBPe(TVozuTipoEvento ATipo);
// The BP-e event code back into its type; unknown codes give teNaoMapeado.
TVozuTipoEvento TipoEventoBPeDoCodigo(const std::string& ACodigo);

class TEventoBPe : public TVozuXmlWriter {
 public:
  TEventoBPe() = default;

  TVozuXmlWriterOptions& GetOpcoes() { return Opcoes(); }
  // The document of the first event, whatever the list holds; always true,
  // what is wrong becomes alerts. An empty list raises the list's error.
  bool GerarXml() override;
  std::string ObterNomeArquivo(TVozuTipoEvento tpEvento) const;
  // The loaders (EventoBPeLeitura.cpp): the INI replaces the list, each
  // XML text appends one event, also when it could not be read.
  bool LerTextoIni(const std::string& AIni);
  bool LerArquivoXml(const std::string& ANomeArquivo);
  bool LerTextoXml(const std::string& AXml);

  int64_t idLote = 0;
  TInfEventoCollection Evento;
  std::string Versao;
  std::string Xml;

 protected:
  std::unique_ptr<TVozuXmlWriterOptions> CreateOptions() override;

 private:
  std::unique_ptr<TVozuXmlNode> GerarInfEvento(TInfEvento& AEvento);
  std::unique_ptr<TVozuXmlNode> GerarDetEvento(const TInfEvento& AEvento);
  std::unique_ptr<TVozuXmlNode> GerarIBSCBS(const TIBSCBSEvento& AIBSCBS);
  void Anexar(TVozuXmlNode& APai, std::unique_ptr<TVozuXmlNode> AFilho);
};

}  // namespace vero::documents::bpe
