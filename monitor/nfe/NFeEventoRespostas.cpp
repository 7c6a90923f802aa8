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
  Arquivo = r.NomeArquivo;
  CNPJDest = r.CNPJDest;
  XML = r.XML;
  chNFe = r.chNFe;
  emailDest = r.emailDest;
  nProt = r.nProt;
  nSeqEvento = r.nSeqEvento;
  tpEvento = dfe::TipoEventoToStr(r.tpEvento);
  xEvento = r.xEvento;
}

const TRttiClass& TCancelamentoResposta::StaticClassInfo() {
  using T = TCancelamentoResposta;
  static constexpr TRttiProperty cPropriedades[] = {
      Publicado<&T::Arquivo>("Arquivo"),     Publicado<&T::CNPJDest>("CNPJDest"),
      Publicado<&T::XML>("XML"),             Publicado<&T::chNFe>("chNFe"),
      Publicado<&T::emailDest>("emailDest"), Publicado<&T::nProt>("nProt"),
      Publicado<&T::nSeqEvento>("nSeqEvento"), Publicado<&T::tpEvento>("tpEvento"),
      Publicado<&T::xEvento>("xEvento"),
  };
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

void TdetEventoResposta::Processar(const vero::documents::nfe::TDetEvento& det, const std::string& descricaoDoTipo) {
  descEvento = det.descEvento.empty() ? descricaoDoTipo : det.descEvento;
  nProtEvento = det.nProtEvento;
  verAplic = det.verAplic;
  detPag.Clear();
  for (int i = 0; i < det.detPag.Count(); ++i) {
    auto pag = std::make_unique<TdetPagResposta>("DetPag" + PreencherZerosEsquerda(i + 1, 3), Tipo(), Codificacao());
    pag->Processar(*det.detPag.Items(i));
    detPag.Add(std::move(pag));
  }
}

const TRttiClass& TdetEventoResposta::StaticClassInfo() {
  using T = TdetEventoResposta;
  static constexpr TRttiProperty cPropriedades[] = {
      Publicado<&T::descEvento>("descEvento"),
      Publicado<&T::detPag>("detPag"),
      Publicado<&T::nProtEvento>("nProtEvento"),
      Publicado<&T::verAplic>("verAplic"),
  };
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

void TEventoResposta::Processar(vero::documents::nfe::TVozuNFe& nfe) {
  const auto& envio = nfe.WebServices().EnvEvento();
  Items.Clear();
  detEvento.reset();
  if (!envio.EventoRetorno) return;
  const auto& ret = *envio.EventoRetorno;
  CStat = ret.cStat;
  VerAplic = ret.verAplic;
  XMotivo = ret.xMotivo;
  cOrgao = ret.cOrgao;
  idLote = ret.idLote;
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
  using T = TEventoResposta;
  static constexpr TRttiProperty cPropriedades[] = {
      Publicado<&T::Items>("Items"),
      Publicado<&T::cOrgao>("cOrgao"),
      Publicado<&T::detEvento>("detEvento"),
      Publicado<&T::idLote>("idLote"),
  };
  static constexpr TRttiClass cClasse{&TLibNFeServiceResposta::StaticClassInfo, cPropriedades};
  return cClasse;
}

}  // namespace vero::monitor::nfe
