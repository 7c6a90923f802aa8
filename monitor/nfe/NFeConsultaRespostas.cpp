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

void TConsultaNFeInfCanResposta::Processar(vero::documents::nfe::TVozuNFe& nfe) {
  const auto& c = *nfe.WebServices().Consulta().retCancNFe;
  tpAmb = conv::TpAmbToStr(c.tpAmb);
  VerAplic = c.verAplic;
  CStat = c.cStat;
  XMotivo = c.xMotivo;
  CUF = c.cUF;
  ChNFe = c.chNFe;
  DhRecbto = c.dhRecbto;
  NProt = c.nProt;
}

const TRttiClass& TConsultaNFeInfCanResposta::StaticClassInfo() {
  using T = TConsultaNFeInfCanResposta;
  static constexpr TRttiProperty cPropriedades[] = {
      Publicado<&T::ChNFe>("ChNFe"),
      Publicado<&T::NProt>("NProt"),
  };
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

const TRttiClass& TConsultaNFeItemPedidoResposta::StaticClassInfo() {
  using T = TConsultaNFeItemPedidoResposta;
  static constexpr TRttiProperty cPropriedades[] = {
      Publicado<&T::numItem>("numItem"),
      Publicado<&T::qtdeItem>("qtdeItem"),
  };
  static constexpr TRttiClass cClasse{&TVozuLibRespostaBase::StaticClassInfo, cPropriedades};
  return cClasse;
}

TConsultaNFeDetEventoResposta::TConsultaNFeDetEventoResposta(int numero, TVozuLibRespostaTipo tipo,
                                                             TVozuLibCodificacao codificacao)
    : TVozuLibRespostaBase("DetEvento" + PreencherZerosEsquerda(numero, 3), tipo, codificacao), fNumero(numero) {}

void TConsultaNFeDetEventoResposta::Processar(const vero::documents::nfe::TInfEvento& evento) {
  const auto& d = evento.detEvento;
  DESTCNPJCPF = d.dest.CNPJCPF;
  DESTIE = d.dest.IE;
  DESTUF = d.dest.UF;
  DESTidEstrangeiro = d.dest.idEstrangeiro;
  IE = d.IE;
  VerAplic = d.verAplic;
  Versao = evento.versaoEvento;
  cOrgaoAutor = vero::rtl::IntToStr(d.cOrgaoAutor);
  descEvento = d.descEvento;
  dhEmi = d.dhEmi;
  idPedidoCancelado = d.idPedidoCancelado;
  nProt = d.nProt;
  tpAutor = convNFe::TipoAutorToStr(d.tpAutor);
  tpNF = dfe::TipoNFeToStr(d.tpNF);
  vICMS = d.vICMS;
  vNF = d.vNF;
  vST = d.vST;
  xCondUso = d.xCondUso();
  xCorrecao = d.xCorrecao;
  xJust = d.xJust;
  Items.Clear();
  for (int i = 0; i < d.itemPedido.Count(); ++i) {
    auto item = std::make_unique<TConsultaNFeItemPedidoResposta>(
        "ItemPedido" + PreencherZerosEsquerda(fNumero, 3) + PreencherZerosEsquerda(i + 1, 3), Tipo(), Codificacao());
    item->numItem = d.itemPedido.Items(i)->numItem;
    item->qtdeItem = d.itemPedido.Items(i)->qtdeItem;
    Items.Add(std::move(item));
  }
}

const TRttiClass& TConsultaNFeDetEventoResposta::StaticClassInfo() {
  using T = TConsultaNFeDetEventoResposta;
  static constexpr TRttiProperty cPropriedades[] = {
      Publicado<&T::DESTCNPJCPF>("DESTCNPJCPF"),
      Publicado<&T::DESTIE>("DESTIE"),
      Publicado<&T::DESTUF>("DESTUF"),
      Publicado<&T::DESTidEstrangeiro>("DESTidEstrangeiro"),
      Publicado<&T::IE>("IE"),
      Publicado<&T::Items>("Items"),
      Publicado<&T::VerAplic>("VerAplic"),
      Publicado<&T::Versao>("Versao"),
      Publicado<&T::cOrgaoAutor>("cOrgaoAutor"),
      Publicado<&T::descEvento>("descEvento"),
      Publicado<&T::dhEmi>("dhEmi", cTipoTDateTime),
      Publicado<&T::idPedidoCancelado>("idPedidoCancelado"),
      Publicado<&T::nProt>("nProt"),
      Publicado<&T::tpAutor>("tpAutor"),
      Publicado<&T::tpNF>("tpNF"),
      Publicado<&T::vICMS>("vICMS"),
      Publicado<&T::vNF>("vNF"),
      Publicado<&T::vST>("vST"),
      Publicado<&T::xCondUso>("xCondUso"),
      Publicado<&T::xCorrecao>("xCorrecao"),
      Publicado<&T::xJust>("xJust"),
  };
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

void TConsultaNFeProcEventoResposta::Processar(const vero::documents::nfe::TRetEventoNFe& proc) {
  const auto& ev = proc.InfEvento;
  CNPJ = ev.CNPJ;
  Xml = proc.XML;
  cOrgao = vero::rtl::IntToStr(ev.GetcOrgao());
  chNFe = ev.chNFe;
  dhEvento = ev.dhEvento;
  nSeqEvento = ev.nSeqEvento;
  tpAmb = conv::TpAmbToStr(ev.tpAmb);
  tpEvento = ev.TipoEvento();
  verEvento = ev.versaoEvento;
  detEvento->Processar(ev);
  RetEventos.Clear();
  for (int i = 0; i < proc.retEvento.Count(); ++i) {
    auto ret = std::make_unique<TConsultaNFeRetEventoResposta>(ID, i + 1, Tipo(), Codificacao());
    ret->Processar(*proc.retEvento.Items(i));
    RetEventos.Add(std::move(ret));
  }
}

const TRttiClass& TConsultaNFeProcEventoResposta::StaticClassInfo() {
  using T = TConsultaNFeProcEventoResposta;
  static constexpr TRttiProperty cPropriedades[] = {
      Publicado<&T::CNPJ>("CNPJ"),
      Publicado<&T::ID>("ID"),
      Publicado<&T::RetEventos>("RetEventos"),
      Publicado<&T::Xml>("Xml"),
      Publicado<&T::cOrgao>("cOrgao"),
      Publicado<&T::chNFe>("chNFe"),
      Publicado<&T::detEvento>("detEvento"),
      Publicado<&T::dhEvento>("dhEvento", cTipoTDateTime),
      Publicado<&T::nSeqEvento>("nSeqEvento"),
      Publicado<&T::tpAmb>("tpAmb"),
      Publicado<&T::tpEvento>("tpEvento"),
      Publicado<&T::verEvento>("verEvento"),
  };
  static constexpr TRttiClass cClasse{&TVozuLibRespostaBase::StaticClassInfo, cPropriedades};
  return cClasse;
}

TConsultaNFeResposta::TConsultaNFeResposta(TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao)
    : TLibNFeServiceResposta("Consulta", tipo, codificacao) {}

void TConsultaNFeResposta::Processar(vero::documents::nfe::TVozuNFe& nfe) {
  const auto& s = nfe.WebServices().Consulta();
  PreencherComuns(s);
  ChNFe = s.chNFe();
  DhRecbto = s.dhRecbto;
  NProt = s.nProt;
  DigVal = s.protNFe->digVal;
  cMsg = s.protNFe->cMsg;
  xMsg = s.protNFe->xMsg;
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
  using T = TConsultaNFeResposta;
  static constexpr TRttiProperty cPropriedades[] = {
      Publicado<&T::ChNFe>("ChNFe"),   Publicado<&T::DigVal>("DigVal"),
      Publicado<&T::Eventos>("Eventos"), Publicado<&T::InfCan>("InfCan"),
      Publicado<&T::NProt>("NProt"),   Publicado<&T::cMsg>("cMsg"),
      Publicado<&T::xMsg>("xMsg"),
  };
  static constexpr TRttiClass cClasse{&TLibNFeServiceResposta::StaticClassInfo, cPropriedades};
  return cClasse;
}

}  // namespace vero::monitor::nfe
