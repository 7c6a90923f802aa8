#include "monitor/cte/CTeRespostas.h"

#include "documents/core/VozuDFeConversao.h"
#include "documents/core/dfe/ChaveAcesso.h"
#include "documents/core/vknConversao.h"
#include "documents/core/vkteConversaoCTe.h"
#include "documents/core/dfe/ProcDFe.h"
#include "documents/cte/CTeClass.h"
#include "documents/cte/RetEventoCTe.h"
#include "documents/cte/ViriZIr.h"
#include "documents/cte/ViriZIrConhecimentos.h"
#include "documents/cte/ViriZIrEventoClass.h"
#include "documents/cte/webservices/ViriZIrWebServices.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/SysUtils.h"
#include "monitor/answer/CamposResposta.h"

namespace vero::monitor::cte {

namespace conv = vero::documents::vknConversao;
namespace ws = vero::documents::cte;

namespace {

std::string Ambiente(vero::documents::VozuDFeConversao::TVozuTipoAmbiente a) { return conv::TpAmbToStr(a); }
std::string TipoEvento(vero::documents::VozuDFeConversao::TVozuTipoEvento t) { return conv::TpEventoToStr(t); }

ws::TWebServices& Servicos(ws::TViriZIr& cte) {
  auto* s = cte.TemWebServices() ? dynamic_cast<ws::TWebServices*>(&cte.WebServices()) : nullptr;
  if (s == nullptr) throw vero::rtl::Exception("Serviços do CT-e não associados.");
  return *s;
}

}  // namespace

// ---- status ----

TStatusServicoResposta::TStatusServicoResposta(TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao)
    : TLibCTeResposta("Status", tipo, codificacao) {}

namespace campos_status {
using T = TStatusServicoResposta;
using O = ws::TCTeStatusServico;
constexpr TCampoResposta<O> kCampos[] = {
    Campo<&T::TMed, &O::tMed>("TMed"),
    Campo<&T::DhRetorno, &O::dhRetorno>("DhRetorno", cTipoTDateTime),
    Campo<&T::XObs, &O::xObs>("XObs"),
};
}  // namespace campos_status

void TStatusServicoResposta::Processar(ws::TViriZIr& cte) {
  const auto& s = *Servicos(cte).StatusServico_;
  PreencherComuns(s);
  DhRecbto = s.dhRecbto;
  PreencherCampos(*this, campos_status::kCampos, s);
}

const TRttiClass& TStatusServicoResposta::StaticClassInfo() {
  static constexpr auto cPropriedades = PropriedadesDe(campos_status::kCampos);
  static constexpr TRttiClass cClasse{&dfe::TLibDFeServiceResposta::StaticClassInfo, cPropriedades};
  return cClasse;
}

// ---- number voiding ----

TInutilizarCTeResposta::TInutilizarCTeResposta(TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao)
    : TLibCTeResposta("Inutilizacao", tipo, codificacao) {}

namespace campos_inutilizacao {
using T = TInutilizarCTeResposta;
using O = ws::TCTeInutilizacao;
constexpr TCampoResposta<O> kCampos[] = {
    Campo<&T::NomeArquivo, &O::NomeArquivo>("NomeArquivo"),
    Campo<&T::Xml, &O::XML_ProcInutCTe>("Xml"),
};
}  // namespace campos_inutilizacao

void TInutilizarCTeResposta::Processar(ws::TViriZIr& cte) {
  const auto& s = *Servicos(cte).Inutilizacao;
  PreencherComuns(s);
  DhRecbto = s.dhRecbto;
  PreencherCampos(*this, campos_inutilizacao::kCampos, s);
}

const TRttiClass& TInutilizarCTeResposta::StaticClassInfo() {
  static constexpr auto cPropriedades = PropriedadesDe(campos_inutilizacao::kCampos);
  static constexpr TRttiClass cClasse{&dfe::TLibDFeServiceResposta::StaticClassInfo, cPropriedades};
  return cClasse;
}

// ---- situation query ----

TConsultaCTeResposta::TConsultaCTeResposta(TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao)
    : TLibCTeResposta("Consulta", tipo, codificacao) {}

namespace campos_consulta {
using T = TConsultaCTeResposta;
using O = ws::TCTeConsulta;
constexpr TCampoResposta<O> kCampos[] = {
    Campo<&T::ChCTe, &O::CTeChave>("ChCTe"),
    Campo<&T::NProt, &O::Protocolo>("NProt"),
    SoPublicado<&T::DigVal, O>("DigVal"),
};
}  // namespace campos_consulta

void TConsultaCTeResposta::Processar(ws::TViriZIr& cte) {
  const auto& s = *Servicos(cte).Consulta_;
  PreencherComuns(s);
  DhRecbto = s.DhRecbto;
  PreencherCampos(*this, campos_consulta::kCampos, s);
  DigVal = s.protCTe ? s.protCTe->digVal : std::string();
}

const TRttiClass& TConsultaCTeResposta::StaticClassInfo() {
  static constexpr auto cPropriedades = PropriedadesDe(campos_consulta::kCampos);
  static constexpr TRttiClass cClasse{&dfe::TLibDFeServiceResposta::StaticClassInfo, cPropriedades};
  return cClasse;
}

// ---- sending ----

TEnvioResposta::TEnvioResposta(TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao)
    : TLibCTeResposta("Envio", tipo, codificacao) {}

namespace campos_envio {
using T = TEnvioResposta;
using O = ws::TCTeRecepcao;
constexpr TCampoResposta<O> kCampos[] = {
    Campo<&T::TMed, &O::tMed>("TMed"),
    Campo<&T::NRec, &O::Recibo>("NRec"),
    Campo<&T::NProt, &O::Protocolo>("NProt"),
    SoPublicado<&T::Xml, O>("Xml"),
    SoPublicado<&T::Retorno, O>("Retorno"),
};
}  // namespace campos_envio

namespace {

// The protocol fields of a processed CT-e into a receipt item.
void CopiarProtocolo(dfe::TRetornoItemResposta& item, const ws::TProcCTe& p) {
  item.Id = p.Id;
  item.tpAmb = Ambiente(p.tpAmb);
  item.verAplic = p.verAplic;
  item.chDFe = p.chCTe;
  item.dhRecbto = p.dhRecbto;
  item.nProt = p.nProt;
  item.digVal = p.digVal;
  item.cStat = p.cStat;
  item.xMotivo = p.xMotivo;
  item.XML = p.XMLProt;
}

}  // namespace

void TEnvioResposta::Processar(ws::TViriZIr& cte) {
  Retorno.reset();
  const auto& s = *Servicos(cte).Enviar;
  PreencherComuns(s);
  // The sending answers its application version in place of the layout's.
  Versao = s.verAplic;
  DhRecbto = s.dhRecbto;
  PreencherCampos(*this, campos_envio::kCampos, s);
  Xml.clear();
  auto& lista = cte.Conhecimentos();
  if (lista.Count() == 0) return;
  auto& doc = lista.Items(0);
  const std::string chaveDoc = vero::documents::ExtrairChaveAcesso(doc.CTe().infCte.Id);
  const auto modelo = cte.Configuracoes().Geral().ModeloDF();
  using vero::documents::vkteConversaoCTe::TModeloCTe;
  if (modelo == TModeloCTe::moCTe && s.Sincrono) {
    Xml = doc.XMLOriginal();
    const auto& p = doc.CTe().procCTe;
    const std::string chave = p.chCTe.empty() ? chaveDoc : p.chCTe;
    Retorno = std::make_unique<dfe::TRetornoItemResposta>("CTe" + chave, Tipo(), Codificacao());
    CopiarProtocolo(*Retorno, p);
    Retorno->NomeArq = doc.NomeArq();
  } else if (modelo == TModeloCTe::moCTeOS) {
    std::string chave = chaveDoc;
    if (s.CTeRetornoSincrono) {
      auto& p = s.CTeRetornoSincrono->protCTe();
      if (!p.chDFe.empty()) chave = p.chDFe;
      Retorno = std::make_unique<dfe::TRetornoItemResposta>("CTeOS" + chave, Tipo(), Codificacao());
      Retorno->tpAmb = Ambiente(p.tpAmb);
      Retorno->verAplic = p.verAplic;
      Retorno->chDFe = p.chDFe;
      Retorno->dhRecbto = p.dhRecbto;
      Retorno->nProt = p.nProt;
      Retorno->digVal = p.digVal;
      Retorno->cStat = p.cStat;
      Retorno->xMotivo = p.xMotivo;
      Retorno->XML = p.XML_Prot;
    } else {
      Retorno = std::make_unique<dfe::TRetornoItemResposta>("CTeOS" + chave, Tipo(), Codificacao());
    }
    Retorno->NomeArq = doc.NomeArq();
  }
}

const TRttiClass& TEnvioResposta::StaticClassInfo() {
  static constexpr auto cPropriedades = PropriedadesDe(campos_envio::kCampos);
  static constexpr TRttiClass cClasse{&dfe::TLibDFeServiceResposta::StaticClassInfo, cPropriedades};
  return cClasse;
}

// ---- events ----

TCancelamentoResposta::TCancelamentoResposta(TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao)
    : TLibCTeResposta("Cancelamento", tipo, codificacao) {}

namespace campos_cancelamento {
using T = TCancelamentoResposta;
using O = ws::TRetInfEvento;
constexpr TCampoResposta<O> kCampos[] = {
    Campo<&T::chCTe, &O::chCTe>("chCTe"),
    Campo<&T::nProt, &O::nProt>("nProt"),
    Campo<&T::tpEvento, &O::tpEvento, &TipoEvento>("tpEvento"),
    Campo<&T::xEvento, &O::xEvento>("xEvento"),
    Campo<&T::nSeqEvento, &O::nSeqEvento>("nSeqEvento"),
    Campo<&T::CNPJDest, &O::CNPJDest>("CNPJDest"),
    Campo<&T::emailDest, &O::emailDest>("emailDest"),
    Campo<&T::XML, &O::XML>("XML"),
};
}  // namespace campos_cancelamento

void TCancelamentoResposta::Processar(ws::TViriZIr& cte) {
  const auto& retorno = Servicos(cte).EnvEvento_->EventoRetorno;
  // Without an answer there is nothing to read: the record stays as made.
  if (!retorno || retorno->retEvento.Count() == 0) return;
  const ws::TRetInfEvento& r = retorno->retEvento.Items(0)->RetInfEvento;
  Versao = r.verAplic;
  tpAmb = Ambiente(r.tpAmb);
  VerAplic = r.verAplic;
  CStat = r.cStat;
  XMotivo = r.xMotivo;
  CUF = r.cOrgao;
  DhRecbto = r.dhRegEvento;
  PreencherCampos(*this, campos_cancelamento::kCampos, r);
}

const TRttiClass& TCancelamentoResposta::StaticClassInfo() {
  static constexpr auto cPropriedades = PropriedadesDe(campos_cancelamento::kCampos);
  static constexpr TRttiClass cClasse{&dfe::TLibDFeServiceResposta::StaticClassInfo, cPropriedades};
  return cClasse;
}

namespace campos_item {
using T = TEventoItemResposta;
using O = ws::TRetInfEvento;
constexpr TCampoResposta<O> kCampos[] = {
    Campo<&T::tpAmb, &O::tpAmb, &Ambiente>("tpAmb"),
    Campo<&T::VerAplic, &O::verAplic>("VerAplic"),
    Campo<&T::CStat, &O::cStat>("CStat"),
    Campo<&T::XMotivo, &O::xMotivo>("XMotivo"),
    Campo<&T::chCTe, &O::chCTe>("chCTe"),
    Campo<&T::nProt, &O::nProt>("nProt"),
    Campo<&T::arquivo, &O::NomeArquivo>("arquivo"),
    SoPublicado<&T::digVal, O>("digVal"),
    Campo<&T::Id, &O::Id>("Id"),
    Campo<&T::cOrgao, &O::cOrgao>("cOrgao"),
    Campo<&T::dhRegEvento, &O::dhRegEvento>("dhRegEvento", cTipoTDateTime),
    Campo<&T::tpEvento, &O::tpEvento, &TipoEvento>("tpEvento"),
    Campo<&T::xEvento, &O::xEvento>("xEvento"),
    Campo<&T::nSeqEvento, &O::nSeqEvento>("nSeqEvento"),
    Campo<&T::CNPJDest, &O::CNPJDest>("CNPJDest"),
    Campo<&T::emailDest, &O::emailDest>("emailDest"),
    Campo<&T::XML, &O::XML>("XML"),
};
}  // namespace campos_item

void TEventoItemResposta::Preencher(const ws::TRetInfEvento& ret) { PreencherCampos(*this, campos_item::kCampos, ret); }

const TRttiClass& TEventoItemResposta::StaticClassInfo() {
  static constexpr auto cPropriedades = PropriedadesDe(campos_item::kCampos);
  static constexpr TRttiClass cClasse{&TVozuLibRespostaBase::StaticClassInfo, cPropriedades};
  return cClasse;
}

TEventoResposta::TEventoResposta(TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao)
    : TLibCTeResposta("Evento", tipo, codificacao) {}

void TEventoResposta::Processar(ws::TViriZIr& cte) {
  Items.Clear();
  const auto& envio = *Servicos(cte).EnvEvento_;
  idLote = static_cast<int32_t>(envio.idLote);
  if (!envio.EventoRetorno) return;
  const auto& ret = *envio.EventoRetorno;
  VerAplic = ret.verAplic;
  tpAmb = Ambiente(ret.tpAmb);
  CStat = ret.cStat;
  XMotivo = ret.xMotivo;
  // The lot's authority is its first answer's.
  cOrgao = ret.retEvento.Count() > 0 ? ret.retEvento.Items(0)->RetInfEvento.cOrgao : 0;
  for (int i = 0; i < ret.retEvento.Count(); ++i) {
    std::string n = std::to_string(i + 1);
    if (n.size() < 3) n.insert(0, 3 - n.size(), '0');
    auto item = std::make_unique<TEventoItemResposta>("EVENTO" + n, Tipo(), Codificacao());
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
  static constexpr TRttiClass cClasse{&dfe::TLibDFeServiceResposta::StaticClassInfo, cPropriedades};
  return cClasse;
}

}  // namespace vero::monitor::cte
