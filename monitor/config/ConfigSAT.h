#pragma once
// The store's group for the SAT family: the sections "SAT", "SATExtrato",
// "SATEmit", "SATFortes", "SATPrinter", "SATRede", "SATSwH", "SATemail" and
// "SATIntegrador", one record each, each field named after its INI key.

#include <cstdint>
#include <string>

#include "monitor/config/ConfigChave.h"

namespace vero::monitor {

struct TSATDispositivoConfig {
  int32_t Modelo = 0;
  std::string Marca;
  std::string ArqLog;
  std::string NomeDLL;
  std::string CodigoAtivacao;
  std::string CodigoUF;
  int32_t NumeroCaixa = 1;
  // 0 production, 1 homologation.
  int32_t Ambiente = 1;
  int32_t PaginaDeCodigo = 0;
  double versaoDadosEnt = 0.07;
  bool FormatarXML = true;
  std::string PathCFe;
  bool SalvarCFe = true;
  bool SalvarCFeCanc = true;
  bool SalvarEnvio = true;
  bool SepararPorCNPJ = true;
  bool SepararPorMES = true;
  bool SepararPorANO = false;
  bool SepararPorDIA = false;
  bool SepararPorModelo = false;
  bool ValidarNumeroSessaoResposta = true;
  std::string PathCFeCanc;
  std::string PathCFeEnvio;
  std::string PrefixoArqCFe;
  std::string PrefixoArqCFeCanc;
};

struct TSATExtratoConfig {
  bool MostrarStatus = false;
  std::string ParamsString;
  bool ImprimeDescAcrescItem = true;
  bool ImprimeEmUmaLinha = false;
  int32_t ImprimeChaveEmUmaLinha = 0;
  bool UsaCodigoEanImpressao = false;
  bool QRCodeLateral = true;
  bool LogoLateral = true;
  int32_t ExtratoDecimaisQTD = 2;
  int32_t ExtratoDecimaisValor = 2;
  std::string ExtratoMaskQTD;
  std::string ExtratoMaskValor;
  int32_t FormatoDecimal = 0;
};

struct TSATEmitConfig {
  std::string CNPJ;
  std::string IE;
  std::string IM;
  int32_t RegTributario = 0;
  int32_t RegTribISSQN = 0;
  int32_t IndRatISSQN = 0;
};

struct TSATFortesConfig {
  bool UsarFortes = true;
  int32_t Largura = 302;
  int32_t MargemTopo = 2;
  int32_t MargemFundo = 4;
  int32_t MargemEsquerda = 2;
  int32_t MargemDireita = 2;
  bool Preview = true;
};

struct TSATPrinterConfig {
  std::string Name;
};

struct TSATRedeConfig {
  int32_t tipoInter = 0;
  int32_t tipoLan = 0;
  std::string SSID;
  int32_t seg = 0;
  std::string codigo;
  std::string lanIP;
  std::string lanMask;
  std::string lanGW;
  std::string lanDNS1;
  std::string lanDNS2;
  std::string usuario;
  std::string senha;
  int32_t proxy = 0;
  std::string proxy_ip;
  int32_t proxy_porta = 0;
  std::string proxy_user;
  std::string proxy_senha;
};

struct TSATSwHConfig {
  std::string CNPJ;
  std::string Assinatura;
};

struct TSATemailConfig {
  std::string Assunto;
  // Control bytes held as "\xHH" escapes.
  std::string Mensagem;
};

struct TSATIntegradorConfig {
  std::string Input;
  std::string Output;
  int32_t Timeout = 30;
};

struct TSATConfig {
  TSATDispositivoConfig SAT;
  TSATExtratoConfig SATExtrato;
  TSATEmitConfig SATEmit;
  TSATFortesConfig SATFortes;
  TSATPrinterConfig SATPrinter;
  TSATRedeConfig SATRede;
  TSATSwHConfig SATSwH;
  TSATemailConfig SATemail;
  TSATIntegradorConfig SATIntegrador;
};

TTabelaChaves ChavesSAT();

}  // namespace vero::monitor
