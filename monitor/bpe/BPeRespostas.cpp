#include "monitor/bpe/BPeRespostas.h"

namespace vero::monitor::bpe {

const TRttiClass& TLibBPeResposta::StaticClassInfo() {
  using T = TLibBPeResposta;
  static constexpr TRttiProperty cPropriedades[] = {
      Publicado<&T::Msg>("Msg"),           Publicado<&T::Versao>("Versao"),
      Publicado<&T::tpAmb>("tpAmb"),       Publicado<&T::VerAplic>("VerAplic"),
      Publicado<&T::CStat>("CStat"),       Publicado<&T::XMotivo>("XMotivo"),
      Publicado<&T::CUF>("CUF"),           Publicado<&T::DhRecbto>("DhRecbto", cTipoTDateTime),
  };
  static constexpr TRttiClass cClasse{&TVozuLibRespostaBase::StaticClassInfo, cPropriedades};
  return cClasse;
}

const TRttiClass& TStatusServicoResposta::StaticClassInfo() {
  using T = TStatusServicoResposta;
  static constexpr TRttiProperty cPropriedades[] = {
      Publicado<&T::TMed>("TMed"),
      Publicado<&T::DhRetorno>("DhRetorno", cTipoTDateTime),
      Publicado<&T::XObs>("XObs"),
  };
  static constexpr TRttiClass cClasse{&TLibBPeResposta::StaticClassInfo, cPropriedades};
  return cClasse;
}

const TRttiClass& TConsultaBPeResposta::StaticClassInfo() {
  using T = TConsultaBPeResposta;
  static constexpr TRttiProperty cPropriedades[] = {
      Publicado<&T::ChBPe>("ChBPe"),
      Publicado<&T::NProt>("NProt"),
      Publicado<&T::DigVal>("DigVal"),
  };
  static constexpr TRttiClass cClasse{&TLibBPeResposta::StaticClassInfo, cPropriedades};
  return cClasse;
}

const TRttiClass& TEnvioResposta::StaticClassInfo() {
  using T = TEnvioResposta;
  static constexpr TRttiProperty cPropriedades[] = {
      Publicado<&T::TMed>("TMed"),
      Publicado<&T::NRec>("NRec"),
      Publicado<&T::NProt>("NProt"),
  };
  static constexpr TRttiClass cClasse{&TLibBPeResposta::StaticClassInfo, cPropriedades};
  return cClasse;
}

const TRttiClass& TCancelamentoResposta::StaticClassInfo() {
  using T = TCancelamentoResposta;
  static constexpr TRttiProperty cPropriedades[] = {
      Publicado<&T::chBPe>("chBPe"),           Publicado<&T::nProt>("nProt"),
      Publicado<&T::tpEvento>("tpEvento"),     Publicado<&T::xEvento>("xEvento"),
      Publicado<&T::nSeqEvento>("nSeqEvento"), Publicado<&T::CNPJDest>("CNPJDest"),
      Publicado<&T::emailDest>("emailDest"),   Publicado<&T::XML>("XML"),
  };
  static constexpr TRttiClass cClasse{&TLibBPeResposta::StaticClassInfo, cPropriedades};
  return cClasse;
}

const TRttiClass& TEventoItemResposta::StaticClassInfo() {
  using T = TEventoItemResposta;
  static constexpr TRttiProperty cPropriedades[] = {
      Publicado<&T::chBPe>("chBPe"),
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
  static constexpr TRttiClass cClasse{&TLibBPeResposta::StaticClassInfo, cPropriedades};
  return cClasse;
}

}  // namespace vero::monitor::bpe
