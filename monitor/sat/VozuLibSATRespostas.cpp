#include "monitor/sat/VozuLibSATRespostas.h"

#include "documents/sat/VozuSAT.h"
#include "documents/sat/VozuSATResposta.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/FileUtils.h"
#include "foundation/text/VozuUtilBase.h"
#include "monitor/answer/CamposResposta.h"

namespace vero::monitor::sat {

using vero::documents::sat::TVozuSAT;
using vero::documents::sat::TVozuSATStatus;

namespace {

// A file name that no longer names a file is not reported.
std::string ArquivoExistente(const std::string& ANome) {
  return !ANome.empty() && vero::rtl::FileExists(ANome) ? ANome : std::string();
}

}  // namespace

std::string NomeArquivoCriado(TVozuSAT& ASAT) {
  const auto& ide = ASAT.CFe().ide;
  return ASAT.CalcCFeNomeArq(ASAT.ConfigArquivos().PastaEnvio(),
                             vero::foundation::IntToStrZero(ide.numeroCaixa, 3) + "-" +
                                 vero::foundation::IntToStrZero(ide.cNF, 6),
                             "-satcfe", ".xml");
}

void TRetornoConsultarSessao::Processar(TVozuSAT& ASAT) {
  auto& cfe = ASAT.CFe();
  nCFe = std::to_string(cfe.ide.nCFe);
  XML = cfe.AsXMLString();
  Arquivo = cfe.NomeArquivo;
}

void TRetornoConsultarSessaoCancelado::Processar(TVozuSAT& ASAT) {
  auto& canc = ASAT.CFeCanc();
  nCFeCanc = std::to_string(canc.ide.nCFe);
  XML = canc.AsXMLString();
  Arquivo = canc.NomeArquivo;
}

void TRetornoCriarCFe::Processar(TVozuSAT& ASAT) {
  auto& cfe = ASAT.CFe();
  nCFe = std::to_string(cfe.ide.nCFe);
  XML = cfe.AsXMLString();
  Arquivo = NomeArquivoCriado(ASAT);
  cfe.SaveToFile(Arquivo);
}

namespace campos_comando_sat {

using T = TRetornoComandoSAT;
using O = vero::documents::sat::TVozuSATResposta;

constexpr TCampoResposta<O> kCampos[] = {
    SoPublicado<&T::Resultado, O>("Resultado"),
    Campo<&T::NumeroSessao, &O::numeroSessao>("NumeroSessao"),
    Campo<&T::CodigoDeRetorno, &O::codigoDeRetorno>("CodigoDeRetorno"),
    Campo<&T::RetornoStr, &O::RetornoStr>("RetornoStr"),
};

}  // namespace campos_comando_sat

void TRetornoComandoSAT::PreencherResposta(TVozuSAT& ASAT) {
  PreencherCampos(*this, campos_comando_sat::kCampos, ASAT.Resposta());
}

void TRetornoCancelarCFe::Processar(TVozuSAT& ASAT) {
  PreencherResposta(ASAT);
  auto& canc = ASAT.CFeCanc();
  XML = canc.AsXMLString();
  Arquivo = ArquivoExistente(canc.NomeArquivo);
}

void TRetornoTesteFimaFim::Processar(TVozuSAT& ASAT) {
  PreencherResposta(ASAT);
  XML = ASAT.CFe().AsXMLString();
}

void TRetornoEnvio::Processar(TVozuSAT& ASAT) {
  PreencherResposta(ASAT);
  auto& cfe = ASAT.CFe();
  XML = cfe.AsXMLString();
  nCFe = cfe.ide.nCFe;
  Arquivo = ArquivoExistente(cfe.NomeArquivo);
}

void TVozuLibResposta::Processar(TVozuSAT&) { throw vero::rtl::Exception("Abstract Error"); }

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
  static constexpr auto cPropriedades = PropriedadesDe(campos_comando_sat::kCampos);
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

namespace campos_status_sat {

using T = TRetornoStatusSAT;
using O = TVozuSATStatus;

constexpr TCampoResposta<O> kCampos[] = {
    Campo<&T::NSERIE, &O::NSERIE>("NSERIE"),
    Campo<&T::LAN_MAC, &O::LAN_MAC>("LAN_MAC"),
    Campo<&T::STATUS_LAN, &O::STATUS_LAN, &TVozuSATStatus::StatusLanToStr>("STATUS_LAN"),
    Campo<&T::NIVEL_BATERIA, &O::NIVEL_BATERIA, &TVozuSATStatus::NivelBateriaToStr>("NIVEL_BATERIA"),
    Campo<&T::MT_TOTAL, &O::MT_TOTAL>("MT_TOTAL"),
    Campo<&T::MT_USADA, &O::MT_USADA>("MT_USADA"),
    Campo<&T::DH_ATUAL, &O::DH_ATUAL>("DH_ATUAL", cTipoTDateTime),
    Campo<&T::VER_SB, &O::VER_SB>("VER_SB"),
    Campo<&T::VER_LAYOUT, &O::VER_LAYOUT>("VER_LAYOUT"),
    Campo<&T::ULTIMO_CFe, &O::ULTIMO_CFe>("ULTIMO_CFe"),
    Campo<&T::LISTA_INICIAL, &O::LISTA_INICIAL>("LISTA_INICIAL"),
    Campo<&T::LISTA_FINAL, &O::LISTA_FINAL>("LISTA_FINAL"),
    Campo<&T::DH_CFe, &O::DH_CFe>("DH_CFe", cTipoTDateTime),
    Campo<&T::DH_ULTIMA, &O::DH_ULTIMA>("DH_ULTIMA", cTipoTDateTime),
    Campo<&T::CERT_EMISSAO, &O::CERT_EMISSAO>("CERT_EMISSAO", cTipoTDateTime),
    Campo<&T::CERT_VENCIMENTO, &O::CERT_VENCIMENTO>("CERT_VENCIMENTO", cTipoTDateTime),
    Campo<&T::ESTADO_OPERACAO, &O::ESTADO_OPERACAO, &TVozuSATStatus::EstadoOperacaoToStr>("ESTADO_OPERACAO"),
};

}  // namespace campos_status_sat

void TRetornoStatusSAT::Preencher(const TVozuSATStatus& s) {
  PreencherCampos(*this, campos_status_sat::kCampos, s);
}

const TRttiClass& TRetornoStatusSAT::StaticClassInfo() {
  static constexpr auto cPropriedades = PropriedadesDe(campos_status_sat::kCampos);
  static constexpr TRttiClass cClasse{&TVozuLibRespostaBase::StaticClassInfo, cPropriedades};
  return cClasse;
}

}  // namespace vero::monitor::sat
