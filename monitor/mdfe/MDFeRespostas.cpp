#include "monitor/mdfe/MDFeRespostas.h"

#include "documents/core/dfe/ChaveAcesso.h"
#include "documents/core/dfe/ProcDFe.h"
#include "documents/core/vknConversao.h"
#include "documents/mdfe/MDFeClass.h"
#include "documents/mdfe/RetEventoMDFe.h"
#include "documents/mdfe/VozuMDFeEventoClass.h"
#include "documents/mdfe/VozuMDFeManifestos.h"
#include "documents/mdfe/webservices/VozuMDFeWebServices.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::monitor::mdfe {

namespace conv = vero::documents::vknConversao;
namespace dm = vero::documents::mdfe;

namespace {

std::string Numero3(int n) {
  std::string s = std::to_string(n);
  if (s.size() < 3) s.insert(0, 3 - s.size(), '0');
  return s;
}

}  // namespace

// ---- shared keys ----

const TRttiClass& TLibMDFeResposta::StaticClassInfo() {
  using T = TLibMDFeResposta;
  static constexpr TRttiProperty cPropriedades[] = {
      Publicado<&T::Versao>("Versao"),   Publicado<&T::TpAmb>("TpAmb"),
      Publicado<&T::VerAplic>("VerAplic"), Publicado<&T::CStat>("CStat"),
      Publicado<&T::XMotivo>("XMotivo"), Publicado<&T::CUF>("CUF"),
      Publicado<&T::Msg>("Msg"),         Publicado<&T::DhRecbto>("DhRecbto", cTipoTDateTime),
  };
  static constexpr TRttiClass cClasse{&TVozuLibRespostaBase::StaticClassInfo, cPropriedades};
  return cClasse;
}

// ---- status ----

TStatusServicoResposta::TStatusServicoResposta(TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao)
    : TVozuLibRespostaBase("Status", tipo, codificacao) {}

void TStatusServicoResposta::Processar(const dm::TMDFeStatusServico& s) {
  Versao = s.versao;
  TpAmb = conv::TpAmbToStr(s.tpAmb);
  VerAplic = s.verAplic;
  CStat = s.cStat;
  XMotivo = s.xMotivo;
  CUF = s.cUF;
  DhRecbto = s.dhRecbto;
  TMed = s.TMed;
  DhRetorno = s.dhRetorno;
  XObs = s.xObs;
  Msg = s.Msg;
}

const TRttiClass& TStatusServicoResposta::StaticClassInfo() {
  using T = TStatusServicoResposta;
  static constexpr TRttiProperty cPropriedades[] = {
      Publicado<&T::Versao>("Versao"),
      Publicado<&T::TpAmb>("TpAmb"),
      Publicado<&T::VerAplic>("VerAplic"),
      Publicado<&T::CStat>("CStat"),
      Publicado<&T::XMotivo>("XMotivo"),
      Publicado<&T::CUF>("CUF"),
      Publicado<&T::Msg>("Msg"),
      Publicado<&T::DhRecbto>("DhRecbto", cTipoTDateTime),
      Publicado<&T::TMed>("TMed"),
      Publicado<&T::DhRetorno>("DhRetorno", cTipoTDateTime),
      Publicado<&T::XObs>("XObs"),
  };
  static constexpr TRttiClass cClasse{&TVozuLibRespostaBase::StaticClassInfo, cPropriedades};
  return cClasse;
}

// ---- sending ----

TEnvioResposta::TEnvioResposta(TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao)
    : TLibMDFeResposta("Envio", tipo, codificacao) {}

void TEnvioResposta::Processar(const dm::TMDFeRecepcao& envio, dm::TManifesto* primeiro) {
  Retorno.reset();
  // The layout version is not what the answer shows here: both carry the
  // application's.
  Versao = envio.verAplic;
  TpAmb = conv::TpAmbToStr(envio.tpAmb);
  VerAplic = envio.verAplic;
  CStat = envio.cStat;
  XMotivo = envio.xMotivo;
  CUF = envio.cUF;
  NRec = envio.Recibo();
  DhRecbto = envio.dhRecbto;
  TMed = envio.TMed;
  Msg = envio.Msg;
  NProt = envio.Protocolo;
  const bool sincrono = envio.Sincrono;
  if (primeiro == nullptr) return;
  if (!sincrono) return;
  const vero::documents::TProcDFe& prot = primeiro->MDFe().procMDFe;
  Xml = primeiro->XMLOriginal();
  std::string chave = vero::rtl::Trim(prot.chDFe);
  if (chave.empty()) chave = vero::documents::ExtrairChaveAcesso(primeiro->MDFe().infMDFe.Id);
  Retorno = std::make_unique<dfe::TRetornoItemResposta>("MDFe" + chave, Tipo(), Codificacao());
  Retorno->Id = "ID" + prot.nProt;
  Retorno->tpAmb = conv::TpAmbToStr(prot.tpAmb);
  Retorno->verAplic = prot.verAplic;
  Retorno->chDFe = prot.chDFe;
  Retorno->dhRecbto = prot.dhRecbto;
  Retorno->nProt = prot.nProt;
  Retorno->digVal = prot.digVal;
  Retorno->cStat = prot.cStat;
  Retorno->xMotivo = prot.xMotivo;
  Retorno->XML = prot.XML_Prot;
  Retorno->NomeArq = primeiro->NomeArq();
}

const TRttiClass& TEnvioResposta::StaticClassInfo() {
  using T = TEnvioResposta;
  static constexpr TRttiProperty cPropriedades[] = {
      Publicado<&T::TMed>("TMed"), Publicado<&T::NRec>("NRec"),       Publicado<&T::Xml>("Xml"),
      Publicado<&T::NProt>("NProt"), Publicado<&T::Retorno>("Retorno"),
  };
  static constexpr TRttiClass cClasse{&TLibMDFeResposta::StaticClassInfo, cPropriedades};
  return cClasse;
}

// ---- situation ----

TConsultaResposta::TConsultaResposta(TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao)
    : TLibMDFeResposta("Consulta", tipo, codificacao) {}

void TConsultaResposta::Processar(const dm::TMDFeConsulta& c) {
  Versao = c.verAplic;
  TpAmb = conv::TpAmbToStr(c.tpAmb);
  VerAplic = c.verAplic;
  CStat = c.cStat;
  XMotivo = c.xMotivo;
  CUF = c.cUF;
  ChMDFe = c.MDFeChave();
  DhRecbto = c.DhRecbto;
  NProt = c.Protocolo;
  DigVal = c.procMDFe ? c.procMDFe->digVal : std::string();
  Msg = c.Msg;
}

const TRttiClass& TConsultaResposta::StaticClassInfo() {
  using T = TConsultaResposta;
  static constexpr TRttiProperty cPropriedades[] = {
      Publicado<&T::ChMDFe>("ChMDFe"),
      Publicado<&T::NProt>("NProt"),
      Publicado<&T::DigVal>("DigVal"),
  };
  static constexpr TRttiClass cClasse{&TLibMDFeResposta::StaticClassInfo, cPropriedades};
  return cClasse;
}

// ---- cancellation and closing ----

TCancelamentoResposta::TCancelamentoResposta(TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao)
    : TLibMDFeResposta("Cancelamento", tipo, codificacao) {}

TCancelamentoResposta::TCancelamentoResposta(const std::string& secao, TVozuLibRespostaTipo tipo,
                                             TVozuLibCodificacao codificacao)
    : TLibMDFeResposta(secao, tipo, codificacao) {}

TEncerramentoResposta::TEncerramentoResposta(TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao)
    : TCancelamentoResposta("Encerramento", tipo, codificacao) {}

void TCancelamentoResposta::Processar(const dm::TRetEventoMDFe& ret) {
  // Without an answered event the record stays as made.
  if (ret.retEvento.Count() == 0) return;
  const dm::TRetInfEvento& r = ret.retEvento.Items(0)->RetInfEvento;
  Versao = r.verAplic;
  TpAmb = conv::TpAmbToStr(r.tpAmb);
  VerAplic = r.verAplic;
  CStat = r.cStat;
  XMotivo = r.xMotivo;
  CUF = r.cOrgao;
  ChMDFe = r.chMDFe;
  DhRecbto = r.dhRegEvento;
  NProt = r.nProt;
  TpEvento = conv::TpEventoToStr(r.tpEvento);
  XEvento = r.xEvento;
  NSeqEvento = r.nSeqEvento;
  CNPJDest = r.CNPJDest;
  EmailDest = r.emailDest;
  XML = r.XML;
  Arquivo = r.NomeArquivo;
}

const TRttiClass& TCancelamentoResposta::StaticClassInfo() {
  using T = TCancelamentoResposta;
  static constexpr TRttiProperty cPropriedades[] = {
      Publicado<&T::ChMDFe>("ChMDFe"),       Publicado<&T::NProt>("NProt"),
      Publicado<&T::TpEvento>("TpEvento"),   Publicado<&T::XEvento>("XEvento"),
      Publicado<&T::NSeqEvento>("NSeqEvento"), Publicado<&T::CNPJDest>("CNPJDest"),
      Publicado<&T::EmailDest>("EmailDest"), Publicado<&T::XML>("XML"),
      Publicado<&T::Arquivo>("Arquivo"),
  };
  static constexpr TRttiClass cClasse{&TLibMDFeResposta::StaticClassInfo, cPropriedades};
  return cClasse;
}

// ---- manifests not closed ----

TNaoEncerradosRespostaItem::TNaoEncerradosRespostaItem(int numero, TVozuLibRespostaTipo tipo,
                                                       TVozuLibCodificacao codificacao)
    : TVozuLibRespostaBase("NAOENCERRADOS" + Numero3(numero), tipo, codificacao) {}

const TRttiClass& TNaoEncerradosRespostaItem::StaticClassInfo() {
  using T = TNaoEncerradosRespostaItem;
  static constexpr TRttiProperty cPropriedades[] = {
      Publicado<&T::Msg>("Msg"),
      Publicado<&T::CNPJCPF>("CNPJCPF"),
      Publicado<&T::ChMDFe>("ChMDFe"),
      Publicado<&T::NProt>("NProt"),
  };
  static constexpr TRttiClass cClasse{&TVozuLibRespostaBase::StaticClassInfo, cPropriedades};
  return cClasse;
}

TNaoEncerradosResposta::TNaoEncerradosResposta(TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao)
    : TLibMDFeResposta("NAOENCERRADOS", tipo, codificacao) {}

void TNaoEncerradosResposta::Processar(dm::TRetConsMDFeNaoEnc& ret, const std::string& cnpjcpf) {
  Items.Clear();
  Versao = ret.verAplic;
  TpAmb = conv::TpAmbToStr(ret.tpAmb);
  VerAplic = ret.verAplic;
  CStat = ret.cStat;
  XMotivo = ret.xMotivo;
  CUF = ret.cUF;
  if (ret.InfMDFe() == nullptr) return;
  for (int i = 0; i < ret.InfMDFe()->Count(); ++i) {
    // The n-th manifest is numbered n + 1: the first section is 002.
    auto item = std::make_unique<TNaoEncerradosRespostaItem>(i + 2, Tipo(), Codificacao());
    item->CNPJCPF = cnpjcpf;
    item->ChMDFe = ret.InfMDFe()->Items(i)->chMDFe;
    item->NProt = ret.InfMDFe()->Items(i)->nProt;
    Items.Add(std::move(item));
  }
}

const TRttiClass& TNaoEncerradosResposta::StaticClassInfo() {
  using T = TNaoEncerradosResposta;
  static constexpr TRttiProperty cPropriedades[] = {Publicado<&T::Items>("Items")};
  static constexpr TRttiClass cClasse{&TLibMDFeResposta::StaticClassInfo, cPropriedades};
  return cClasse;
}

// ---- events ----

TEventoItemResposta::TEventoItemResposta(int numero, TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao)
    : TVozuLibRespostaBase("Evento" + Numero3(numero), tipo, codificacao) {}

void TEventoItemResposta::Preencher(const dm::TRetInfEvento& r) {
  Id = r.Id;
  TpAmb = conv::TpAmbToStr(r.tpAmb);
  VerAplic = r.verAplic;
  cOrgao = r.cOrgao;
  CStat = r.cStat;
  XMotivo = r.xMotivo;
  chMDFe = r.chMDFe;
  tpEvento = conv::TpEventoToStr(r.tpEvento);
  xEvento = r.xEvento;
  nSeqEvento = r.nSeqEvento;
  CNPJDest = r.CNPJDest;
  emailDest = r.emailDest;
  dhRegEvento = r.dhRegEvento;
  nProt = r.nProt;
  XML = r.XML;
  arquivo = r.NomeArquivo;
}

const TRttiClass& TEventoItemResposta::StaticClassInfo() {
  using T = TEventoItemResposta;
  static constexpr TRttiProperty cPropriedades[] = {
      Publicado<&T::Versao>("Versao"),
      Publicado<&T::TpAmb>("TpAmb"),
      Publicado<&T::VerAplic>("VerAplic"),
      Publicado<&T::CStat>("CStat"),
      Publicado<&T::XMotivo>("XMotivo"),
      Publicado<&T::CUF>("CUF"),
      Publicado<&T::Msg>("Msg"),
      Publicado<&T::chMDFe>("chMDFe"),
      Publicado<&T::nProt>("nProt"),
      Publicado<&T::arquivo>("arquivo"),
      Publicado<&T::digVal>("digVal"),
      Publicado<&T::Id>("Id"),
      Publicado<&T::cOrgao>("cOrgao"),
      Publicado<&T::dhRegEvento>("dhRegEvento", cTipoTDateTime),
      Publicado<&T::tpEvento>("tpEvento"),
      Publicado<&T::xEvento>("xEvento"),
      Publicado<&T::nSeqEvento>("nSeqEvento"),
      Publicado<&T::CNPJDest>("CNPJDest"),
      Publicado<&T::emailDest>("emailDest"),
      Publicado<&T::XML>("XML"),
  };
  static constexpr TRttiClass cClasse{&TVozuLibRespostaBase::StaticClassInfo, cPropriedades};
  return cClasse;
}

TEventoResposta::TEventoResposta(TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao)
    : TLibMDFeResposta("Evento", tipo, codificacao) {}

void TEventoResposta::Processar(const dm::TRetEventoMDFe& ret, int64_t lote) {
  Items.Clear();
  TpAmb = conv::TpAmbToStr(ret.tpAmb);
  CStat = ret.cStat;
  XMotivo = ret.xMotivo;
  idLote = static_cast<int32_t>(lote);
  if (ret.retEvento.Count() > 0) {
    // The lot's application and authority are its first answer's.
    VerAplic = ret.retEvento.Items(0)->RetInfEvento.verAplic;
    cOrgao = ret.retEvento.Items(0)->RetInfEvento.cOrgao;
  }
  for (int i = 0; i < ret.retEvento.Count(); ++i) {
    auto item = std::make_unique<TEventoItemResposta>(i + 1, Tipo(), Codificacao());
    item->Preencher(ret.retEvento.Items(i)->RetInfEvento);
    Items.Add(std::move(item));
  }
}

const TRttiClass& TEventoResposta::StaticClassInfo() {
  using T = TEventoResposta;
  static constexpr TRttiProperty cPropriedades[] = {
      Publicado<&T::idLote>("idLote"),
      Publicado<&T::cOrgao>("cOrgao"),
      Publicado<&T::Items>("Items"),
  };
  static constexpr TRttiClass cClasse{&TLibMDFeResposta::StaticClassInfo, cPropriedades};
  return cClasse;
}

}  // namespace vero::monitor::mdfe
