#include "monitor/nfe/NFeRespostas.h"

#include "documents/core/vknConversao.h"
#include "documents/nfe/VozuNFe.h"
#include "documents/nfe/VozuNFeWebServices.h"

namespace vero::monitor::nfe {

namespace conv = vero::documents::vknConversao;

const TRttiClass& TLibNFeServiceResposta::StaticClassInfo() {
  using T = TLibNFeServiceResposta;
  static constexpr TRttiProperty cPropriedades[] = {
      Publicado<&T::Msg>("Msg"),
      Publicado<&T::Versao>("Versao"),
      Publicado<&T::tpAmb>("tpAmb"),
      Publicado<&T::VerAplic>("VerAplic"),
      Publicado<&T::CStat>("CStat"),
      Publicado<&T::XMotivo>("XMotivo"),
      Publicado<&T::CUF>("CUF"),
      Publicado<&T::DhRecbto>("DhRecbto", cTipoTDateTime),
  };
  static constexpr TRttiClass cClasse{&TVozuLibRespostaBase::StaticClassInfo, cPropriedades};
  return cClasse;
}

TStatusServicoResposta::TStatusServicoResposta(TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao)
    : TLibNFeServiceResposta("Status", tipo, codificacao) {}

void TStatusServicoResposta::Processar(vero::documents::nfe::TVozuNFe& nfe) {
  const auto& s = nfe.WebServices().StatusServico();
  Msg = s.Msg;
  Versao = s.versao;
  tpAmb = conv::TpAmbToStr(s.tpAmb);
  VerAplic = s.verAplic;
  CStat = s.cStat;
  XMotivo = s.xMotivo;
  CUF = s.cUF;
  DhRecbto = s.dhRecbto;
  TMed = s.TMed;
  DhRetorno = s.dhRetorno;
  XObs = s.xObs;
}

const TRttiClass& TStatusServicoResposta::StaticClassInfo() {
  using T = TStatusServicoResposta;
  static constexpr TRttiProperty cPropriedades[] = {
      Publicado<&T::TMed>("TMed"),
      Publicado<&T::DhRetorno>("DhRetorno", cTipoTDateTime),
      Publicado<&T::XObs>("XObs"),
  };
  static constexpr TRttiClass cClasse{&TLibNFeServiceResposta::StaticClassInfo, cPropriedades};
  return cClasse;
}

}  // namespace vero::monitor::nfe
