#include "monitor/nfe/NFeEventoRespostas.h"

#include "documents/core/VozuDFeConversao.h"
#include "documents/core/vknConversao.h"
#include "documents/core/vknConversaoNFe.h"
#include "documents/core/dfe/vknUtil.h"
#include "documents/nfe/VozuNFe.h"
#include "documents/nfe/VozuNFeWebServices.h"
#include "documents/nfe/eventos/EventoNFe.h"
#include "foundation/runtime/SysUtils.h"
#include "monitor/answer/CamposResposta.h"

namespace vero::monitor::nfe {

namespace conv = vero::documents::vknConversao;
namespace convNFe = vero::documents::vknConversaoNFe;
namespace dfe = vero::documents::VozuDFeConversao;
using vero::documents::vknUtil::PreencherZerosEsquerda;

TCancelamentoResposta::TCancelamentoResposta(TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao)
    : TLibNFeServiceResposta("Cancelamento", tipo, codificacao) {}

// Each list holds the record's own keys; the service keys are the base's.
namespace campos_cancelamento {

using T = TCancelamentoResposta;
using O = vero::documents::nfe::TRetInfEvento;

constexpr TCampoResposta<O> kCampos[] = {
    Campo<&T::Arquivo, &O::NomeArquivo>("Arquivo"),
    Campo<&T::CNPJDest, &O::CNPJDest>("CNPJDest"),
    Campo<&T::XML, &O::XML>("XML"),
    Campo<&T::chNFe, &O::chNFe>("chNFe"),
    Campo<&T::emailDest, &O::emailDest>("emailDest"),
    Campo<&T::nProt, &O::nProt>("nProt"),
    Campo<&T::nSeqEvento, &O::nSeqEvento>("nSeqEvento"),
    Campo<&T::tpEvento, &O::tpEvento, &dfe::TipoEventoToStr>("tpEvento"),
    Campo<&T::xEvento, &O::xEvento>("xEvento"),
};

}  // namespace campos_cancelamento

void TCancelamentoResposta::Processar(vero::documents::nfe::TVozuNFe& nfe) {
  const auto& envio = nfe.WebServices().EnvEvento();
  if (!envio.EventoRetorno || envio.EventoRetorno->retEvento.Count() == 0) return;
  const auto& r = *envio.EventoRetorno->retEvento.Items(0);
  // The monitor has always answered the application version here.
  Versao = r.verAplic;
  tpAmb = conv::TpAmbToStr(r.tpAmb);
  VerAplic = r.verAplic;
  CStat = r.cStat;
  XMotivo = r.xMotivo;
  CUF = r.cOrgao;
  DhRecbto = r.dhRegEvento;
  PreencherCampos(*this, campos_cancelamento::kCampos, r);
}

const TRttiClass& TCancelamentoResposta::StaticClassInfo() {
  static constexpr auto cPropriedades = PropriedadesDe(campos_cancelamento::kCampos);
  static constexpr TRttiClass cClasse{&TLibNFeServiceResposta::StaticClassInfo, cPropriedades};
  return cClasse;
}

namespace campos_det_pag {

using T = TdetPagResposta;
using O = vero::documents::nfe::TdetPagCollectionItem;

constexpr TCampoResposta<O> kCampos[] = {
    Campo<&T::CNPJPag, &O::CNPJPag>("CNPJPag"),
    Campo<&T::CNPJReceb, &O::CNPJReceb>("CNPJReceb"),
    Campo<&T::UFPag, &O::UFPag>("UFPag"),
    Campo<&T::UFReceb, &O::UFReceb>("UFReceb"),
    Campo<&T::cAut, &O::cAut>("cAut"),
    Campo<&T::dPag, &O::dPag>("dPag", cTipoTDateTime),
    Campo<&T::indPag, &O::indPag, &convNFe::IndPagToStr>("indPag"),
    Campo<&T::tBand, &O::tBand, &convNFe::BandeiraCartaoToStr>("tBand"),
    Campo<&T::tPag, &O::tPag, &convNFe::FormaPagamentoToStr>("tPag"),
    Campo<&T::vPag, &O::vPag>("vPag"),
};

}  // namespace campos_det_pag

void TdetPagResposta::Processar(const vero::documents::nfe::TdetPagCollectionItem& pag) {
  PreencherCampos(*this, campos_det_pag::kCampos, pag);
}

const TRttiClass& TdetPagResposta::StaticClassInfo() {
  static constexpr auto cPropriedades = PropriedadesDe(campos_det_pag::kCampos);
  static constexpr TRttiClass cClasse{&TVozuLibRespostaBase::StaticClassInfo, cPropriedades};
  return cClasse;
}

TdetEventoResposta::TdetEventoResposta(TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao)
    : TVozuLibRespostaBase("DetEvento", tipo, codificacao) {}

namespace campos_det_evento {

using T = TdetEventoResposta;
using O = vero::documents::nfe::TDetEvento;

constexpr TCampoResposta<O> kCampos[] = {
    SoPublicado<&T::descEvento, O>("descEvento"),
    SoPublicado<&T::detPag, O>("detPag"),
    Campo<&T::nProtEvento, &O::nProtEvento>("nProtEvento"),
    Campo<&T::verAplic, &O::verAplic>("verAplic"),
};

}  // namespace campos_det_evento

void TdetEventoResposta::Processar(const vero::documents::nfe::TDetEvento& det, const std::string& descricaoDoTipo) {
  PreencherCampos(*this, campos_det_evento::kCampos, det);
  descEvento = det.descEvento.empty() ? descricaoDoTipo : det.descEvento;
  detPag.Clear();
  for (int i = 0; i < det.detPag.Count(); ++i) {
    auto pag = std::make_unique<TdetPagResposta>("DetPag" + PreencherZerosEsquerda(i + 1, 3), Tipo(), Codificacao());
    pag->Processar(*det.detPag.Items(i));
    detPag.Add(std::move(pag));
  }
}

const TRttiClass& TdetEventoResposta::StaticClassInfo() {
  static constexpr auto cPropriedades = PropriedadesDe(campos_det_evento::kCampos);
  static constexpr TRttiClass cClasse{&TVozuLibRespostaBase::StaticClassInfo, cPropriedades};
  return cClasse;
}

namespace campos_evento_item {

using T = TEventoItemResposta;
using O = vero::documents::nfe::TRetInfEvento;

constexpr TCampoResposta<O> kCampos[] = {
    Campo<&T::CNPJDest, &O::CNPJDest>("CNPJDest"),
    Campo<&T::CStat, &O::cStat>("CStat"),
    Campo<&T::Id, &O::Id>("Id"),
    Campo<&T::VerAplic, &O::verAplic>("VerAplic"),
    Campo<&T::XML, &O::XML>("XML"),
    Campo<&T::XMotivo, &O::xMotivo>("XMotivo"),
    Campo<&T::arquivo, &O::NomeArquivo>("arquivo"),
    Campo<&T::cOrgao, &O::cOrgao>("cOrgao"),
    Campo<&T::chNFe, &O::chNFe>("chNFe"),
    Campo<&T::dhRegEvento, &O::dhRegEvento>("dhRegEvento", cTipoTDateTime),
    SoPublicado<&T::digVal, O>("digVal"),
    Campo<&T::emailDest, &O::emailDest>("emailDest"),
    Campo<&T::nProt, &O::nProt>("nProt"),
    Campo<&T::nSeqEvento, &O::nSeqEvento>("nSeqEvento"),
    Campo<&T::tpAmb, &O::tpAmb, &conv::TpAmbToStr>("tpAmb"),
    Campo<&T::tpEvento, &O::tpEvento, &dfe::TipoEventoToStr>("tpEvento"),
    Campo<&T::xEvento, &O::xEvento>("xEvento"),
};

}  // namespace campos_evento_item

void TEventoItemResposta::Processar(const vero::documents::nfe::TRetInfEvento& r) {
  PreencherCampos(*this, campos_evento_item::kCampos, r);
}

const TRttiClass& TEventoItemResposta::StaticClassInfo() {
  static constexpr auto cPropriedades = PropriedadesDe(campos_evento_item::kCampos);
  static constexpr TRttiClass cClasse{&TVozuLibRespostaBase::StaticClassInfo, cPropriedades};
  return cClasse;
}

TEventoResposta::TEventoResposta(TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao)
    : TLibNFeServiceResposta("Evento", tipo, codificacao) {}

namespace campos_evento {

using T = TEventoResposta;
using O = vero::documents::nfe::TRetEventoNFe;

constexpr TCampoResposta<O> kCampos[] = {
    SoPublicado<&T::Items, O>("Items"),
    Campo<&T::cOrgao, &O::cOrgao>("cOrgao"),
    SoPublicado<&T::detEvento, O>("detEvento"),
    Campo<&T::idLote, &O::idLote>("idLote"),
};

}  // namespace campos_evento

void TEventoResposta::Processar(vero::documents::nfe::TVozuNFe& nfe) {
  const auto& envio = nfe.WebServices().EnvEvento();
  Items.Clear();
  detEvento.reset();
  if (!envio.EventoRetorno) return;
  const auto& ret = *envio.EventoRetorno;
  CStat = ret.cStat;
  VerAplic = ret.verAplic;
  XMotivo = ret.xMotivo;
  PreencherCampos(*this, campos_evento::kCampos, ret);
  tpAmb = conv::TpAmbToStr(ret.tpAmb);

  const vero::documents::nfe::TInfEvento* escolhido = nullptr;
  const auto& proprio = ret.InfEvento;
  if (!vero::rtl::Trim(proprio.detEvento.nProtEvento).empty() || proprio.detEvento.detPag.Count() > 0)
    escolhido = &proprio;
  else if (nfe.EventoNFe().Evento.Count() > 0)
    escolhido = &nfe.EventoNFe().Evento.Items(0)->InfEvento;
  if (escolhido != nullptr) {
    detEvento = std::make_unique<TdetEventoResposta>(Tipo(), Codificacao());
    detEvento->Processar(escolhido->detEvento, escolhido->DescricaoEvento());
  }
  for (int i = 0; i < ret.retEvento.Count(); ++i) {
    auto item = std::make_unique<TEventoItemResposta>("Evento" + PreencherZerosEsquerda(i + 1, 3), Tipo(), Codificacao());
    item->Processar(*ret.retEvento.Items(i));
    Items.Add(std::move(item));
  }
}

const TRttiClass& TEventoResposta::StaticClassInfo() {
  static constexpr auto cPropriedades = PropriedadesDe(campos_evento::kCampos);
  static constexpr TRttiClass cClasse{&TLibNFeServiceResposta::StaticClassInfo, cPropriedades};
  return cClasse;
}

}  // namespace vero::monitor::nfe
