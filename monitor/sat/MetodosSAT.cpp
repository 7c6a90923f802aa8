#include "monitor/sat/MetodosSAT.h"

#include <string>

#include "documents/core/VozuDFeConversao.h"
#include "documents/core/dfe/ChaveAcesso.h"
#include "documents/core/ssl/VozuDFeSSL.h"
#include "documents/core/xml/DFeSSLTipos.h"
#include "documents/sat/VozuSAT.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/IniFile.h"
#include "monitor/config/PortaPermitida.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/system/VozuUtilFilesIO.h"
#include "foundation/text/VozuUtilStrings.h"
#include "foundation/validation/VozuValidador.h"
#include "monitor/config/VeroRevaruzConfig.h"
#include "monitor/sat/VozuLibSATRespostas.h"
#include "monitor/sat/VozuObjetoSAT.h"

namespace vero::monitor::sat {

using vero::documents::TSSLCryptLib;
using vero::documents::VozuDFeConversao::TVozuTipoAmbiente;
using vero::rtl::Exception;

namespace {

bool Branco(const std::string& texto) { return vero::rtl::Trim(texto).empty(); }

// The checks of CNPJs are skipped in homologation only.
bool EmHomologacao(vero::documents::sat::TVozuSAT& sat) {
  return sat.Config().ide_tpAmb == TVozuTipoAmbiente::taHomologacao;
}

// Position and length from 1, as the parameter's layout is given.
std::string Trecho(const std::string& texto, std::size_t inicio, std::size_t tamanho) {
  return inicio - 1 < texto.size() ? texto.substr(inicio - 1, tamanho) : std::string();
}

}  // namespace

TVozuObjetoSAT& TMetodoSAT::Dono() const { return ObjetoComo<TVozuObjetoSAT>(); }
vero::documents::sat::TVozuSAT& TMetodoSAT::SAT() const { return Dono().SAT(); }
TMonitorConfig& TMetodoSAT::Config() const {
  if (Dono().Config() == nullptr) throw Exception("Configuração do monitor não disponível");
  return *Dono().Config();
}

void TMetodoSAT::ResponderRegistro(const TVozuLibRespostaBase& ARegistro) const {
  Responder("\r\n" + ARegistro.GerarTexto() + Dono().DoTextoAdicionalResposta());
}

void TMetodoAtivar::Execute() {
  const std::string cnpj = Param(0);
  const std::string uf = Param(1);
  if (Branco(cnpj) && Branco(uf)) {
    const auto& c = Config().SAT;
    Responder(SAT().AtivarSAT(1, vero::foundation::OnlyCPFCNPJAlphaNum(c.SATEmit.CNPJ),
                              vero::rtl::StrToInt(c.SAT.CodigoUF)));
    return;
  }
  if (!EmHomologacao(SAT()) && !vero::documents::CNPJValido(cnpj)) throw Exception("CNPJ " + cnpj + " inválido.");
  Responder(SAT().AtivarSAT(1, cnpj, vero::rtl::StrToInt(uf)));
}

void TMetodoInicializar::Execute() {
  if (SAT().Inicializado()) {
    Responder("SAT ja inicializado");
    return;
  }
  SAT().Inicializar();
  Responder("SAT inicializado");
}

void TMetodoDesinicializar::Execute() {
  if (!SAT().Inicializado()) {
    Responder("SAT não inicializado");
    return;
  }
  SAT().DesInicializar();
  Responder("SAT desinicializado");
}

void TMetodoAssociarAssinatura::Execute() {
  const auto& c = Config().SAT;
  const std::string cnpjs = Param(0);
  std::string swh = Trecho(cnpjs, 1, 14);
  std::string emit = Trecho(cnpjs, 15, 14);
  std::string assinatura = Param(1);
  if (Branco(swh)) swh = c.SATSwH.CNPJ;
  if (Branco(emit)) emit = c.SATEmit.CNPJ;
  if (Branco(assinatura)) assinatura = c.SATSwH.Assinatura;
  if (!EmHomologacao(SAT())) {
    if (!vero::documents::CNPJValido(swh)) throw Exception("CNPJ Sw.House inválido: " + swh);
    if (!vero::documents::CNPJValido(emit)) throw Exception("CNPJ Emissor inválido: " + emit);
  }
  Responder(SAT().AssociarAssinatura(swh + emit, assinatura));
}

void TMetodoBloquear::Execute() { Responder(SAT().BloquearSAT()); }

void TMetodoDesbloquear::Execute() { Responder(SAT().DesbloquearSAT()); }

void TMetodoTrocarCodigoAtivacao::Execute() {
  Responder(SAT().TrocarCodigoDeAtivacao(Param(0), vero::rtl::StrToIntDef(Param(1), 1), Param(2)));
}

void TMetodoConsultarSat::Execute() { Responder(SAT().ConsultarSAT()); }

void TMetodoConsultarStatusOperacional::Execute() {
  const std::string resposta = SAT().ConsultarStatusOperacional();
  if (SAT().Resposta().codigoDeRetorno != 10000) {
    Responder(resposta);
    return;
  }
  TRetornoStatusSAT registro(Dono().GetTipoResposta(), TVozuLibCodificacao::codUTF8);
  registro.Preencher(SAT().Status());
  ResponderRegistro(registro);
}

void TMetodoAtualizaSoftware::Execute() { Responder(SAT().AtualizarSoftwareSAT()); }

void TMetodoComunicarCertificado::Execute() { Responder(SAT().ComunicarCertificadoICPBRASIL(Param(0))); }

void TMetodoExtrairLog::Execute() {
  ValidarArquivoComando(Param(0), Config());
  SAT().ExtrairLogs(Param(0));
}

void TMetodoSetNumeroSessao::Execute() { SAT().Tag = vero::rtl::StrToIntDef(vero::rtl::Trim(Param(0)), 0); }

void TMetodoGerarAssinaturaSAT::Execute() {
  const auto& c = Config();
  std::string swh = Param(0);
  std::string emit = Param(1);
  if (swh.empty()) swh = vero::rtl::Trim(c.SAT.SATSwH.CNPJ);
  if (emit.empty()) emit = vero::rtl::Trim(c.SAT.SATEmit.CNPJ);
  const auto& cert = c.DFe.Certificado;
  if (Branco(cert.NumeroSerie) && Branco(cert.ArquivoPFX)) throw Exception("Certificado não foi informado!");
  if (!vero::foundation::ValidarCNPJ(swh).empty()) throw Exception("CNPJ da Software House inválido!");
  if (!vero::foundation::ValidarCNPJ(emit).empty()) throw Exception("CNPJ do Emitente inválido!");

  auto& ssl = SAT().SSL();
  // 1 is OpenSSL, 2 the library the holder refuses, any other the
  // certificate store.
  ssl.SetSSLCryptLib(cert.CryptLib == 1   ? TSSLCryptLib::cryOpenSSL
                     : cert.CryptLib == 2 ? TSSLCryptLib::cryCapicom
                                          : TSSLCryptLib::cryWinCrypt);
  if (!cert.ArquivoPFX.empty())
    ssl.SetArquivoPFX(vero::rtl::Trim(cert.ArquivoPFX));
  else
    ssl.SetNumeroSerie(vero::rtl::Trim(cert.NumeroSerie));
  ssl.SetSenha(vero::rtl::Trim(cert.Senha));
  const std::string texto =
      vero::foundation::OnlyCPFCNPJAlphaNum(swh) + vero::foundation::OnlyCPFCNPJAlphaNum(emit);
  Responder(ssl.CalcularHash(texto, vero::documents::TSSLDgst::dgstSHA256,
                             vero::documents::TSSLHashOutput::outBase64, true));
}

void TMetodoConsultarModeloSAT::Execute() {
  const std::string arquivo = vero::foundation::ApplicationPath() + "SAT" + vero::rtl::PathDelim + "dfesat.ini";
  if (!vero::rtl::FileExists(arquivo)) return;
  vero::rtl::TMemIniFile ini(arquivo);
  std::string marcas;
  for (int i = 1;; ++i) {
    const std::string secao = "SAT" + std::to_string(i);
    if (!ini.SectionExists(secao)) break;
    const std::string marca = ini.ReadString(secao, "Marca", "");
    if (marca.empty()) continue;
    if (ini.ReadString(secao, "LibWin64", "").empty()) continue;
    marcas += marca + "|";
  }
  Responder(marcas);
}

void TMetodoConsultarUltimaSessaoFiscal::Execute() { Responder(SAT().ConsultarUltimaSessaoFiscal()); }

}  // namespace vero::monitor::sat
