#include "documents/sat/VozuSATResposta.h"

#include <algorithm>
#include <cctype>

#include "documents/core/ConversaoEnumerado.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::sat {

namespace {

using vero::documents::TEnumCodigo;

constexpr TEnumCodigo<TVozuSATStatusLan> cStatusLan[] = {
    {TVozuSATStatusLan::slConectado, "CONECTADO"},
    {TVozuSATStatusLan::slNaoConectado, "NAO_CONECTADO"},
};
constexpr TEnumCodigo<TVozuSATNivelBateria> cNivelBateria[] = {
    {TVozuSATNivelBateria::nbAlto, "ALTO"},
    {TVozuSATNivelBateria::nbMedio, "MEDIO"},
    {TVozuSATNivelBateria::nbBaixo, "BAIXO"},
};
constexpr TEnumCodigo<TVozuSATEstadoOperacao> cEstadoOperacao[] = {
    {TVozuSATEstadoOperacao::eoDesbloqueado, "DESBLOQUEADO"},
    {TVozuSATEstadoOperacao::eoBloqueioSEFAZ, "BLOQUEIO_SEFAZ"},
    {TVozuSATEstadoOperacao::eoBloqueioContribuinte, "BLOQUEIO_CONTRIBUINTE"},
    {TVozuSATEstadoOperacao::eoBloqueioAutonomo, "BLOQUEIO_AUTONOMO"},
    {TVozuSATEstadoOperacao::eoBloqueioDesativacao, "BLOQUEIO_DESATIVACAO"},
};

int32_t InteiroOuZero(const std::string& ATexto) {
  int valor = 0;
  return vero::rtl::TryStrToInt(ATexto, valor) ? valor : 0;
}

bool QuatroDigitos(const std::string& ATexto) {
  return ATexto.size() == 4 &&
         std::all_of(ATexto.begin(), ATexto.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
}

}  // namespace

void TVozuSATStatus::Clear() { *this = TVozuSATStatus(); }

std::string TVozuSATStatus::StatusLanToStr(TVozuSATStatusLan AValor) {
  return vero::documents::EnumeradoVarToStr(AValor, cStatusLan);
}
std::string TVozuSATStatus::NivelBateriaToStr(TVozuSATNivelBateria AValor) {
  return vero::documents::EnumeradoVarToStr(AValor, cNivelBateria);
}
std::string TVozuSATStatus::EstadoOperacaoToStr(TVozuSATEstadoOperacao AValor) {
  return vero::documents::EnumeradoVarToStr(AValor, cEstadoOperacao);
}

TVozuSATStatusLan TVozuSATStatus::StrToStatusLan(std::string_view ATexto) {
  return vero::rtl::UpperCase(ATexto) == "CONECTADO" ? TVozuSATStatusLan::slConectado
                                                     : TVozuSATStatusLan::slNaoConectado;
}
TVozuSATNivelBateria TVozuSATStatus::StrToNivelBateria(std::string_view ATexto) {
  bool ok = false;
  return vero::documents::StrToEnumeradoVar(ok, ATexto, cNivelBateria);
}
TVozuSATEstadoOperacao TVozuSATStatus::StrToEstadoOperacao(std::string_view ATexto) {
  bool ok = false;
  return vero::documents::StrToEnumeradoVar(ok, ATexto, cEstadoOperacao);
}

void TVozuSATResposta::Clear() {
  codigoDeAlerta = 0;
  numeroSessao = 0;
  codigoDeRetorno = 0;
  codigoSEFAZ = 0;
  mensagemRetorno.clear();
  mensagemSEFAZ.clear();
  RetornoLst.clear();
  fRetornoStr.clear();
}

void TVozuSATResposta::SetRetornoStr(std::string_view AValor) {
  Clear();
  fRetornoStr = std::string(AValor);
  vero::foundation::DividirTextoEmLista(fRetornoStr, '|', RetornoLst, '\0');
  const std::size_t n = RetornoLst.size();
  if (n > 1) {
    numeroSessao = InteiroOuZero(RetornoLst[0]);
    codigoDeRetorno = InteiroOuZero(RetornoLst[1]);
  }
  std::size_t pos = 2;
  if (n > 2) {
    const std::string alerta = vero::rtl::Trim(RetornoLst[2]);
    if (QuatroDigitos(alerta)) {
      codigoDeAlerta = InteiroOuZero(alerta);
      pos = 3;
    }
  }
  if (n > pos + 2) {
    mensagemRetorno = vero::rtl::Trim(RetornoLst[pos]);
    codigoSEFAZ = InteiroOuZero(RetornoLst[pos + 1]);
    mensagemSEFAZ = vero::rtl::Trim(RetornoLst[pos + 2]);
  } else {
    mensagemRetorno = fRetornoStr;
  }
}

}  // namespace vero::documents::sat
