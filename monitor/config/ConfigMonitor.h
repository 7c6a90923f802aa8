#pragma once
// The store's groups for the monitor itself (command channels, log,
// behaviour), its peripherals and the price-checker terminals; each field
// bears the name of its INI key. Enumerated settings hold the ordinal of
// the settings page.

#include <cstddef>
#include <cstdint>
#include <string>

#include "foundation/runtime/ArquivoComum.h"
#include "monitor/config/ConfigChave.h"

namespace vero::monitor {

// Section "VeroRevaruz".
struct TVeroRevaruzConfig {
  bool Modo_TCP = false;
  bool Modo_TXT = false;
  bool MonitorarPasta = false;
  int32_t TCP_Porta = 0;
  int32_t TCP_TimeOut = 0;
  bool Converte_TCP_Ansi = false;
  std::string TXT_Entrada;
  std::string TXT_Saida;
  bool Converte_TXT_Entrada_Ansi = false;
  bool Converte_TXT_Saida_Ansi = false;
  int32_t Intervalo = 0;
  bool Gravar_Log = false;
  std::string Arquivo_Log;
  int32_t Linhas_Log = 0;
  bool Comandos_Remotos = false;
  bool Uma_Instancia = false;
  bool MostraAbas = false;
  bool MostrarNaBarraDeTarefas = false;
  bool RetirarAcentosNaResposta = false;
  bool MostraLogEmRespostasEnviadas = false;
  // Decimal text of the CRC-16 of the configuration password; enciphered in the file.
  std::string HashSenha;
  // Answer format: 0 INI, 1 XML, 2 JSON.
  int32_t TipoResposta = 0;
  // The password older files kept in clear; read, never written.
  std::string Senha;
  // The only folder under which a command may make a device port of a file
  // (unless remote commands are allowed).
  std::string Pasta_Saida_Portas;
  // Folders, separated by ';', a command may write to or send files from
  // besides the home and the configured ones (unless remote commands are
  // allowed).
  std::string Pastas_Permitidas;
  // Limits against careless and hostile clients. Simultaneous TCP
  // connections, 0 as many as the descriptor limit leaves room for.
  int32_t TCP_MaxConexoes = 0;
  // Seconds a TCP connection may stay silent; 0 never closes it.
  int32_t TCP_TempoOcioso = 0;
  // Bytes of one command; a longer one is refused and ends its connection.
  int32_t TamanhoMaximoComando = 0;
  // Bytes a file command reads at most.
  int32_t TamanhoMaximoArquivo = 0;
  // Bytes of a web service's answer taken at most.
  int32_t TamanhoMaximoResposta = 0;
};

// Section "ECF": fiscal printer.
struct TECFConfig {
  int32_t Modelo = 0;
  std::string Porta;
  std::string SerialParams;
  int32_t Timeout = 0;
  int32_t IntervaloAposComando = 0;
  int32_t MaxLinhasBuffer = 0;
  int32_t PaginaCodigo = 0;
  int32_t LinhasEntreCupons = 0;
  bool ArredondamentoPorQtd = false;
  bool ArredondamentoItemMFD = false;
  bool DescricaoGrande = false;
  bool GavetaSinalInvertido = false;
  bool IgnorarTagsFormatacao = false;
  bool ControlePorta = false;
  std::string ArqLog;
};

// Section "CHQ": cheque printer.
struct TCHQConfig {
  int32_t Modelo = 0;
  std::string Porta;
  std::string SerialParams;
  bool VerificaFormulario = false;
  std::string Favorecido;
  std::string Cidade;
  std::string PathBemafiINI;
};

// Section "GAV": cash drawer.
struct TGAVConfig {
  int32_t Modelo = 0;
  std::string Porta;
  std::string StringAbertura;
  int32_t AberturaIntervalo = 0;
  int32_t AcaoAberturaAntecipada = 0;
};

// Section "DIS": customer display.
struct TDISConfig {
  int32_t Modelo = 0;
  std::string Porta;
  int32_t Intervalo = 0;
  int32_t Passos = 0;
  int32_t IntervaloEnvioBytes = 0;
};

// Section "LCB": barcode reader.
struct TLCBConfig {
  std::string Porta;
  int32_t Intervalo = 0;
  std::string SufixoLeitor;
  bool ExcluirSufixo = false;
  std::string PrefixoAExcluir;
  std::string SufixoIncluir;
  std::string Dispositivo;
  bool Teclado = false;
  std::string Device;
};

// Section "RFD": fiscal record files.
struct TRFDConfig {
  bool GerarRFD = false;
  std::string DirRFD;
  bool IgnoraECF_MFD = false;
};

// Section "BAL": scale.
struct TBALConfig {
  int32_t Modelo = 0;
  std::string Porta;
  int32_t Intervalo = 0;
  std::string ArqLog;
  std::string Device;
};

// Section "ETQ": label printer.
struct TETQConfig {
  int32_t Modelo = 0;
  std::string Porta;
  int32_t DPI = 0;
  bool LimparMemoria = false;
  int32_t Temperatura = 0;
  int32_t Velocidade = 0;
  int32_t BackFeed = 0;
  int32_t MargemEsquerda = 0;
  int32_t Origem = 0;
  int32_t Unidade = 0;
  int32_t Copias = 0;
  int32_t Avanco = 0;
};

// Section "TC": price-checker terminal server.
struct TTCConfig {
  int32_t Modelo = 0;
  int32_t TCP_Porta = 0;
  std::string Arq_Precos;
  std::string Nao_Econtrado;
};

// Sections "Barras", "QRCode", "Logo" and "Gaveta" of the POS printer.
struct TBarrasConfig {
  int32_t Largura = 0;
  int32_t Altura = 0;
  bool HRI = false;
};

struct TQRCodeConfig {
  int32_t Tipo = 0;
  int32_t LarguraModulo = 0;
  int32_t ErrorLevel = 0;
};

struct TLogoConfig {
  bool Imprimir = false;
  int32_t KC1 = 0;
  int32_t KC2 = 0;
  int32_t FatorX = 0;
  int32_t FatorY = 0;
};

struct TGavetaConfig {
  int32_t TempoON = 0;
  int32_t TempoOFF = 0;
  bool SinalInvertido = false;
};

// Section "PosPrinter" and its companions.
struct TPosPrinterConfig {
  int32_t Modelo = 0;
  std::string Porta;
  int32_t Colunas = 0;
  int32_t EspacoEntreLinhas = 0;
  int32_t LinhasBuffer = 0;
  int32_t LinhasPular = 0;
  int32_t PaginaDeCodigo = 0;
  bool ControlePorta = false;
  bool CortarPapel = false;
  bool TraduzirTags = false;
  bool IgnorarTags = false;
  std::string ArqLog;
  std::string SerialParams;
  TBarrasConfig Barras;
  TQRCodeConfig QRCode;
  TLogoConfig Logo;
  TGavetaConfig Gaveta;
};

// Bytes a file command reads at most: TamanhoMaximoArquivo, or its default
// when the file holds no positive value.
inline constexpr size_t kTamanhoMaximoArquivoPadrao = vero::rtl::kLimiteArquivoComumPadrao;
size_t TamanhoMaximoArquivo(const TVeroRevaruzConfig& config);
// Bytes of a web service's answer taken at most: TamanhoMaximoResposta, or
// 32 MiB when the file holds no positive value.
inline constexpr size_t kTamanhoMaximoRespostaPadrao = size_t{32} << 20;
size_t TamanhoMaximoResposta(const TVeroRevaruzConfig& config);

// The key tables of these groups, keys in the order they are written.
TTabelaChaves ChavesVeroRevaruz();
TTabelaChaves ChavesECF();
TTabelaChaves ChavesCHQ();
TTabelaChaves ChavesGAV();
TTabelaChaves ChavesDIS();
TTabelaChaves ChavesLCB();
TTabelaChaves ChavesRFD();
TTabelaChaves ChavesBAL();
TTabelaChaves ChavesETQ();
TTabelaChaves ChavesTC();
TTabelaChaves ChavesPosPrinter();

}  // namespace vero::monitor
