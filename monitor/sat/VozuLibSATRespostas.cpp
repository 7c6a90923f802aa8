#include "monitor/sat/VozuLibSATRespostas.h"

#include "documents/sat/VozuSATResposta.h"
#include "foundation/runtime/Exceptions.h"

namespace vero::monitor::sat {

using vero::documents::sat::TVozuSATStatus;

void TVozuLibResposta::Processar(vero::documents::sat::TVozuSAT&) { throw vero::rtl::Exception("Abstract Error"); }

const TRttiClass& TVozuLibResposta::StaticClassInfo() {
  static constexpr TRttiClass cClasse{&TVozuLibRespostaBase::StaticClassInfo, {}};
  return cClasse;
}

const TRttiClass& TPadraoSATResposta::StaticClassInfo() {
  using T = TPadraoSATResposta;
  static constexpr TRttiProperty cPropriedades[] = {
      Publicado<&T::Arquivo>("Arquivo"),
      Publicado<&T::XML>("XML"),
  };
  static constexpr TRttiClass cClasse{&TVozuLibResposta::StaticClassInfo, cPropriedades};
  return cClasse;
}

TRetornoConsultarSessao::TRetornoConsultarSessao(TVozuLibRespostaTipo ATipo, TVozuLibCodificacao ACodificacao)
    : TPadraoSATResposta("CFE", ATipo, ACodificacao) {}

const TRttiClass& TRetornoConsultarSessao::StaticClassInfo() {
  static constexpr TRttiProperty cPropriedades[] = {Publicado<&TRetornoConsultarSessao::nCFe>("nCFe")};
  static constexpr TRttiClass cClasse{&TPadraoSATResposta::StaticClassInfo, cPropriedades};
  return cClasse;
}

TRetornoConsultarSessaoCancelado::TRetornoConsultarSessaoCancelado(TVozuLibRespostaTipo ATipo,
                                                                   TVozuLibCodificacao ACodificacao)
    : TPadraoSATResposta("CANCELAMENTO", ATipo, ACodificacao) {}

const TRttiClass& TRetornoConsultarSessaoCancelado::StaticClassInfo() {
  static constexpr TRttiProperty cPropriedades[] = {
      Publicado<&TRetornoConsultarSessaoCancelado::nCFeCanc>("nCFeCanc")};
  static constexpr TRttiClass cClasse{&TPadraoSATResposta::StaticClassInfo, cPropriedades};
  return cClasse;
}

TRetornoCriarCFe::TRetornoCriarCFe(TVozuLibRespostaTipo ATipo, TVozuLibCodificacao ACodificacao)
    : TPadraoSATResposta("CFE", ATipo, ACodificacao) {}

const TRttiClass& TRetornoCriarCFe::StaticClassInfo() {
  static constexpr TRttiProperty cPropriedades[] = {Publicado<&TRetornoCriarCFe::nCFe>("nCFe")};
  static constexpr TRttiClass cClasse{&TPadraoSATResposta::StaticClassInfo, cPropriedades};
  return cClasse;
}

const TRttiClass& TRetornoComandoSAT::StaticClassInfo() {
  using T = TRetornoComandoSAT;
  static constexpr TRttiProperty cPropriedades[] = {
      Publicado<&T::Resultado>("Resultado"),
      Publicado<&T::NumeroSessao>("NumeroSessao"),
      Publicado<&T::CodigoDeRetorno>("CodigoDeRetorno"),
      Publicado<&T::RetornoStr>("RetornoStr"),
  };
  static constexpr TRttiClass cClasse{&TPadraoSATResposta::StaticClassInfo, cPropriedades};
  return cClasse;
}

TRetornoCancelarCFe::TRetornoCancelarCFe(TVozuLibRespostaTipo ATipo, TVozuLibCodificacao ACodificacao)
    : TRetornoComandoSAT("CANCELAMENTO", ATipo, ACodificacao) {}

const TRttiClass& TRetornoCancelarCFe::StaticClassInfo() {
  static constexpr TRttiClass cClasse{&TRetornoComandoSAT::StaticClassInfo, {}};
  return cClasse;
}

TRetornoTesteFimaFim::TRetornoTesteFimaFim(TVozuLibRespostaTipo ATipo, TVozuLibCodificacao ACodificacao)
    : TRetornoComandoSAT("TESTEFIMAFIM", ATipo, ACodificacao) {}

const TRttiClass& TRetornoTesteFimaFim::StaticClassInfo() {
  static constexpr TRttiClass cClasse{&TRetornoComandoSAT::StaticClassInfo, {}};
  return cClasse;
}

TRetornoEnvio::TRetornoEnvio(TVozuLibRespostaTipo ATipo, TVozuLibCodificacao ACodificacao)
    : TRetornoComandoSAT("ENVIO", ATipo, ACodificacao) {}

const TRttiClass& TRetornoEnvio::StaticClassInfo() {
  static constexpr TRttiProperty cPropriedades[] = {Publicado<&TRetornoEnvio::nCFe>("nCFe")};
  static constexpr TRttiClass cClasse{&TRetornoComandoSAT::StaticClassInfo, cPropriedades};
  return cClasse;
}

TRetornoStatusSAT::TRetornoStatusSAT(TVozuLibRespostaTipo ATipo, TVozuLibCodificacao ACodificacao)
    : TVozuLibRespostaBase("STATUSSAT", ATipo, ACodificacao) {}

void TRetornoStatusSAT::Preencher(const TVozuSATStatus& s) {
  NSERIE = s.NSERIE;
  LAN_MAC = s.LAN_MAC;
  STATUS_LAN = TVozuSATStatus::StatusLanToStr(s.STATUS_LAN);
  NIVEL_BATERIA = TVozuSATStatus::NivelBateriaToStr(s.NIVEL_BATERIA);
  MT_TOTAL = s.MT_TOTAL;
  MT_USADA = s.MT_USADA;
  DH_ATUAL = s.DH_ATUAL;
  VER_SB = s.VER_SB;
  VER_LAYOUT = s.VER_LAYOUT;
  ULTIMO_CFe = s.ULTIMO_CFe;
  LISTA_INICIAL = s.LISTA_INICIAL;
  LISTA_FINAL = s.LISTA_FINAL;
  DH_CFe = s.DH_CFe;
  DH_ULTIMA = s.DH_ULTIMA;
  CERT_EMISSAO = s.CERT_EMISSAO;
  CERT_VENCIMENTO = s.CERT_VENCIMENTO;
  ESTADO_OPERACAO = TVozuSATStatus::EstadoOperacaoToStr(s.ESTADO_OPERACAO);
}

const TRttiClass& TRetornoStatusSAT::StaticClassInfo() {
  using T = TRetornoStatusSAT;
  static constexpr TRttiProperty cPropriedades[] = {
      Publicado<&T::NSERIE>("NSERIE"),
      Publicado<&T::LAN_MAC>("LAN_MAC"),
      Publicado<&T::STATUS_LAN>("STATUS_LAN"),
      Publicado<&T::NIVEL_BATERIA>("NIVEL_BATERIA"),
      Publicado<&T::MT_TOTAL>("MT_TOTAL"),
      Publicado<&T::MT_USADA>("MT_USADA"),
      Publicado<&T::DH_ATUAL>("DH_ATUAL", cTipoTDateTime),
      Publicado<&T::VER_SB>("VER_SB"),
      Publicado<&T::VER_LAYOUT>("VER_LAYOUT"),
      Publicado<&T::ULTIMO_CFe>("ULTIMO_CFe"),
      Publicado<&T::LISTA_INICIAL>("LISTA_INICIAL"),
      Publicado<&T::LISTA_FINAL>("LISTA_FINAL"),
      Publicado<&T::DH_CFe>("DH_CFe", cTipoTDateTime),
      Publicado<&T::DH_ULTIMA>("DH_ULTIMA", cTipoTDateTime),
      Publicado<&T::CERT_EMISSAO>("CERT_EMISSAO", cTipoTDateTime),
      Publicado<&T::CERT_VENCIMENTO>("CERT_VENCIMENTO", cTipoTDateTime),
      Publicado<&T::ESTADO_OPERACAO>("ESTADO_OPERACAO"),
  };
  static constexpr TRttiClass cClasse{&TVozuLibRespostaBase::StaticClassInfo, cPropriedades};
  return cClasse;
}

}  // namespace vero::monitor::sat
