#include "monitor/nfe/NFeConsultaRespostas.h"

#include "documents/core/VozuDFeConversao.h"
#include "documents/core/dfe/vknUtil.h"
#include "documents/core/vknConversao.h"
#include "documents/core/vknConversaoNFe.h"
#include "documents/nfe/VozuNFe.h"
#include "documents/nfe/VozuNFeWebServices.h"
#include "documents/nfe/eventos/RetEnvEventoNFe.h"
#include "foundation/runtime/SysUtils.h"
#include "monitor/answer/CamposResposta.h"

namespace vero::monitor::nfe {

namespace conv = vero::documents::vknConversao;
namespace convNFe = vero::documents::vknConversaoNFe;
namespace dfe = vero::documents::VozuDFeConversao;
using vero::documents::vknUtil::PreencherZerosEsquerda;

TConsultaNFeInfCanResposta::TConsultaNFeInfCanResposta(TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao)
    : TLibNFeServiceResposta("InfCan", tipo, codificacao) {}

// Each list holds the record's own keys; the service keys are the base's.
namespace campos_inf_can {

using T = TConsultaNFeInfCanResposta;
using O = vero::documents::nfe::TRetCancNFe;

constexpr TCampoResposta<O> kCampos[] = {
    Campo<&T::ChNFe, &O::chNFe>("ChNFe"),
    Campo<&T::NProt, &O::nProt>("NProt"),
};

}  // namespace campos_inf_can

void TConsultaNFeInfCanResposta::Processar(vero::documents::nfe::TVozuNFe& nfe) {
  const auto& c = *nfe.WebServices().Consulta().retCancNFe;
  tpAmb = conv::TpAmbToStr(c.tpAmb);
  VerAplic = c.verAplic;
  CStat = c.cStat;
  XMotivo = c.xMotivo;
  CUF = c.cUF;
  DhRecbto = c.dhRecbto;
  PreencherCampos(*this, campos_inf_can::kCampos, c);
}

const TRttiClass& TConsultaNFeInfCanResposta::StaticClassInfo() {
  static constexpr auto cPropriedades = PropriedadesDe(campos_inf_can::kCampos);
  static constexpr TRttiClass cClasse{&TLibNFeServiceResposta::StaticClassInfo, cPropriedades};
  return cClasse;
}

TConsultaNFeChNFePendResposta::TConsultaNFeChNFePendResposta(int evento, int retorno, int item,
                                                             TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao)
    : TVozuLibRespostaBase("ChNFePend" + PreencherZerosEsquerda(evento, 3) + PreencherZerosEsquerda(retorno, 3) +
                               PreencherZerosEsquerda(item, 3),
                           tipo, codificacao) {}

const TRttiClass& TConsultaNFeChNFePendResposta::StaticClassInfo() {
  using T = TConsultaNFeChNFePendResposta;
  static constexpr TRttiProperty cPropriedades[] = {Publicado<&T::chNFePend>("chNFePend")};
  static constexpr TRttiClass cClasse{&TVozuLibRespostaBase::StaticClassInfo, cPropriedades};
  return cClasse;
}

namespace campos_item_pedido {

using T = TConsultaNFeItemPedidoResposta;
using O = vero::documents::nfe::TitemPedidoCollectionItem;

constexpr TCampoResposta<O> kCampos[] = {
    Campo<&T::numItem, &O::numItem>("numItem"),
    Campo<&T::qtdeItem, &O::qtdeItem>("qtdeItem"),
};

}  // namespace campos_item_pedido

const TRttiClass& TConsultaNFeItemPedidoResposta::StaticClassInfo() {
  static constexpr auto cPropriedades = PropriedadesDe(campos_item_pedido::kCampos);
  static constexpr TRttiClass cClasse{&TVozuLibRespostaBase::StaticClassInfo, cPropriedades};
  return cClasse;
}

TConsultaNFeDetEventoResposta::TConsultaNFeDetEventoResposta(int numero, TVozuLibRespostaTipo tipo,
                                                             TVozuLibCodificacao codificacao)
    : TVozuLibRespostaBase("DetEvento" + PreencherZerosEsquerda(numero, 3), tipo, codificacao), fNumero(numero) {}

namespace campos_det_evento {

using T = TConsultaNFeDetEventoResposta;
using O = vero::documents::nfe::TDetEvento;

std::string DestCNPJCPF(const O& d) { return d.dest.CNPJCPF; }
std::string DestIE(const O& d) { return d.dest.IE; }
std::string DestUF(const O& d) { return d.dest.UF; }
std::string DestIdEstrangeiro(const O& d) { return d.dest.idEstrangeiro; }

// Versao is the event's, not its detail's: written beside the walk.
constexpr TCampoResposta<O> kCampos[] = {
    Campo<&T::DESTCNPJCPF, &DestCNPJCPF>("DESTCNPJCPF"),
    Campo<&T::DESTIE, &DestIE>("DESTIE"),
    Campo<&T::DESTUF, &DestUF>("DESTUF"),
    Campo<&T::DESTidEstrangeiro, &DestIdEstrangeiro>("DESTidEstrangeiro"),
    Campo<&T::IE, &O::IE>("IE"),
    SoPublicado<&T::Items, O>("Items"),
    Campo<&T::VerAplic, &O::verAplic>("VerAplic"),
    SoPublicado<&T::Versao, O>("Versao"),
    Campo<&T::cOrgaoAutor, &O::cOrgaoAutor, &vero::rtl::IntToStr>("cOrgaoAutor"),
    Campo<&T::descEvento, &O::descEvento>("descEvento"),
    Campo<&T::dhEmi, &O::dhEmi>("dhEmi", cTipoTDateTime),
    Campo<&T::idPedidoCancelado, &O::idPedidoCancelado>("idPedidoCancelado"),
    Campo<&T::nProt, &O::nProt>("nProt"),
    Campo<&T::tpAutor, &O::tpAutor, &convNFe::TipoAutorToStr>("tpAutor"),
    Campo<&T::tpNF, &O::tpNF, &dfe::TipoNFeToStr>("tpNF"),
    Campo<&T::vICMS, &O::vICMS>("vICMS"),
    Campo<&T::vNF, &O::vNF>("vNF"),
    Campo<&T::vST, &O::vST>("vST"),
    Campo<&T::xCondUso, &O::xCondUso>("xCondUso"),
    Campo<&T::xCorrecao, &O::xCorrecao>("xCorrecao"),
    Campo<&T::xJust, &O::xJust>("xJust"),
};

}  // namespace campos_det_evento

void TConsultaNFeDetEventoResposta::Processar(const vero::documents::nfe::TInfEvento& evento) {
  const auto& d = evento.detEvento;
  PreencherCampos(*this, campos_det_evento::kCampos, d);
  Versao = evento.versaoEvento;
  Items.Clear();
  for (int i = 0; i < d.itemPedido.Count(); ++i) {
    auto item = std::make_unique<TConsultaNFeItemPedidoResposta>(
        "ItemPedido" + PreencherZerosEsquerda(fNumero, 3) + PreencherZerosEsquerda(i + 1, 3), Tipo(), Codificacao());
    PreencherCampos(*item, campos_item_pedido::kCampos, *d.itemPedido.Items(i));
    Items.Add(std::move(item));
  }
}

const TRttiClass& TConsultaNFeDetEventoResposta::StaticClassInfo() {
  static constexpr auto cPropriedades = PropriedadesDe(campos_det_evento::kCampos);
  static constexpr TRttiClass cClasse{&TVozuLibRespostaBase::StaticClassInfo, cPropriedades};
  return cClasse;
}

TConsultaNFeRetEventoResposta::TConsultaNFeRetEventoResposta(int evento, int numero, TVozuLibRespostaTipo tipo,
                                                             TVozuLibCodificacao codificacao)
    : TVozuLibRespostaBase("RetEvento" + PreencherZerosEsquerda(evento, 3) + PreencherZerosEsquerda(numero, 3), tipo,
                           codificacao),
      Id(vero::rtl::IntToStr(numero)),
      fEvento(evento),
      fNumero(numero) {}

namespace campos_ret_evento {

using T = TConsultaNFeRetEventoResposta;
using O = vero::documents::nfe::TRetInfEvento;

constexpr TCampoResposta<O> kCampos[] = {
    Campo<&T::CNPJDest, &O::CNPJDest>("CNPJDest"),
    Campo<&T::CStat, &O::cStat>("CStat"),
    SoPublicado<&T::Id, O>("Id"),
    SoPublicado<&T::Items, O>("Items"),
    Campo<&T::NomeArquivo, &O::NomeArquivo>("NomeArquivo"),
    Campo<&T::VerAplic, &O::verAplic>("VerAplic"),
    SoPublicado<&T::Versao, O>("Versao"),
    Campo<&T::XML, &O::XML>("XML"),
    Campo<&T::XMotivo, &O::xMotivo>("XMotivo"),
    Campo<&T::cOrgao, &O::cOrgao, &vero::rtl::IntToStr>("cOrgao"),
    Campo<&T::cOrgaoAutor, &O::cOrgaoAutor, &vero::rtl::IntToStr>("cOrgaoAutor"),
    Campo<&T::chNFe, &O::chNFe>("chNFe"),
    Campo<&T::dhRegEvento, &O::dhRegEvento>("dhRegEvento", cTipoTDateTime),
    Campo<&T::emailDest, &O::emailDest>("emailDest"),
    Campo<&T::nProt, &O::nProt>("nProt"),
    Campo<&T::nSeqEvento, &O::nSeqEvento>("nSeqEvento"),
    Campo<&T::tpAmb, &O::tpAmb, &conv::TpAmbToStr>("tpAmb"),
    Campo<&T::tpEvento, &O::tpEvento, &dfe::TipoEventoToStr>("tpEvento"),
    Campo<&T::xEvento, &O::xEvento>("xEvento"),
};

}  // namespace campos_ret_evento

void TConsultaNFeRetEventoResposta::Processar(const vero::documents::nfe::TRetInfEvento& r) {
  PreencherCampos(*this, campos_ret_evento::kCampos, r);
  Items.Clear();
  for (int i = 0; i < r.chNFePend.Count(); ++i) {
    auto item = std::make_unique<TConsultaNFeChNFePendResposta>(fEvento, fNumero, i + 1, Tipo(), Codificacao());
    item->chNFePend = r.chNFePend.Items(i)->ChavePend;
    Items.Add(std::move(item));
  }
}

const TRttiClass& TConsultaNFeRetEventoResposta::StaticClassInfo() {
  static constexpr auto cPropriedades = PropriedadesDe(campos_ret_evento::kCampos);
  static constexpr TRttiClass cClasse{&TVozuLibRespostaBase::StaticClassInfo, cPropriedades};
  return cClasse;
}

TConsultaNFeProcEventoResposta::TConsultaNFeProcEventoResposta(int numero, TVozuLibRespostaTipo tipo,
                                                               TVozuLibCodificacao codificacao)
    : TVozuLibRespostaBase("ProcEventoNFe" + PreencherZerosEsquerda(numero, 3), tipo, codificacao),
      ID(numero),
      detEvento(std::make_unique<TConsultaNFeDetEventoResposta>(numero, tipo, codificacao)) {}

namespace campos_proc_evento {

using T = TConsultaNFeProcEventoResposta;
using O = vero::documents::nfe::TInfEvento;

// Xml is the whole processed event's: written beside the walk.
constexpr TCampoResposta<O> kCampos[] = {
    Campo<&T::CNPJ, &O::CNPJ>("CNPJ"),
    SoPublicado<&T::ID, O>("ID"),
    SoPublicado<&T::RetEventos, O>("RetEventos"),
    SoPublicado<&T::Xml, O>("Xml"),
    Campo<&T::cOrgao, &O::GetcOrgao, &vero::rtl::IntToStr>("cOrgao"),
    Campo<&T::chNFe, &O::chNFe>("chNFe"),
    SoPublicado<&T::detEvento, O>("detEvento"),
    Campo<&T::dhEvento, &O::dhEvento>("dhEvento", cTipoTDateTime),
    Campo<&T::nSeqEvento, &O::nSeqEvento>("nSeqEvento"),
    Campo<&T::tpAmb, &O::tpAmb, &conv::TpAmbToStr>("tpAmb"),
    Campo<&T::tpEvento, &O::TipoEvento>("tpEvento"),
    Campo<&T::verEvento, &O::versaoEvento>("verEvento"),
};

}  // namespace campos_proc_evento

void TConsultaNFeProcEventoResposta::Processar(const vero::documents::nfe::TRetEventoNFe& proc) {
  const auto& ev = proc.InfEvento;
  PreencherCampos(*this, campos_proc_evento::kCampos, ev);
  Xml = proc.XML;
  detEvento->Processar(ev);
  RetEventos.Clear();
  for (int i = 0; i < proc.retEvento.Count(); ++i) {
    auto ret = std::make_unique<TConsultaNFeRetEventoResposta>(ID, i + 1, Tipo(), Codificacao());
    ret->Processar(*proc.retEvento.Items(i));
    RetEventos.Add(std::move(ret));
  }
}

const TRttiClass& TConsultaNFeProcEventoResposta::StaticClassInfo() {
  static constexpr auto cPropriedades = PropriedadesDe(campos_proc_evento::kCampos);
  static constexpr TRttiClass cClasse{&TVozuLibRespostaBase::StaticClassInfo, cPropriedades};
  return cClasse;
}

TConsultaNFeResposta::TConsultaNFeResposta(TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao)
    : TLibNFeServiceResposta("Consulta", tipo, codificacao) {}

namespace campos_consulta {

using T = TConsultaNFeResposta;
using O = vero::documents::nfe::TNFeConsulta;

auto ProtDigVal(const O& s) { return s.protNFe->digVal; }
auto ProtCMsg(const O& s) { return s.protNFe->cMsg; }
auto ProtXMsg(const O& s) { return s.protNFe->xMsg; }

constexpr TCampoResposta<O> kCampos[] = {
    Campo<&T::ChNFe, &O::chNFe>("ChNFe"),
    Campo<&T::DigVal, &ProtDigVal>("DigVal"),
    SoPublicado<&T::Eventos, O>("Eventos"),
    SoPublicado<&T::InfCan, O>("InfCan"),
    Campo<&T::NProt, &O::nProt>("NProt"),
    Campo<&T::cMsg, &ProtCMsg>("cMsg"),
    Campo<&T::xMsg, &ProtXMsg>("xMsg"),
};

}  // namespace campos_consulta

void TConsultaNFeResposta::Processar(vero::documents::nfe::TVozuNFe& nfe) {
  const auto& s = nfe.WebServices().Consulta();
  PreencherComuns(s);
  DhRecbto = s.dhRecbto;
  PreencherCampos(*this, campos_consulta::kCampos, s);
  InfCan.reset();
  if (!vero::rtl::Trim(s.retCancNFe->nProt).empty()) {
    InfCan = std::make_unique<TConsultaNFeInfCanResposta>(Tipo(), Codificacao());
    InfCan->Processar(nfe);
  }
  Eventos.Clear();
  for (int i = 0; i < s.procEventoNFe->Count(); ++i) {
    auto ev = std::make_unique<TConsultaNFeProcEventoResposta>(i + 1, Tipo(), Codificacao());
    ev->Processar(s.procEventoNFe->Items(i)->RetEventoNFe);
    Eventos.Add(std::move(ev));
  }
}

const TRttiClass& TConsultaNFeResposta::StaticClassInfo() {
  static constexpr auto cPropriedades = PropriedadesDe(campos_consulta::kCampos);
  static constexpr TRttiClass cClasse{&TLibNFeServiceResposta::StaticClassInfo, cPropriedades};
  return cClasse;
}

}  // namespace vero::monitor::nfe
