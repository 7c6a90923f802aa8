#include "monitor/sat/VozuLibSATRespostas.h"

#include "documents/sat/VozuSAT.h"
#include "documents/sat/VozuSATResposta.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/FileUtils.h"
#include "foundation/text/VozuUtilBase.h"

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

void TRetornoComandoSAT::PreencherResposta(TVozuSAT& ASAT) {
  const auto& r = ASAT.Resposta();
  NumeroSessao = r.numeroSessao;
  CodigoDeRetorno = r.codigoDeRetorno;
  RetornoStr = r.RetornoStr();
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
