// The Sweda STX driver: construction, activation, the packet, the
// acknowledgement exchange, the answer blocks, the print wait and the
// printer's status codes.

#include "fiscal_printer/drivers/VozuECFSwedaSTX.h"

#include <chrono>
#include <cmath>
#include <thread>

#include "devices/transport/SerialPort.h"
#include "devices/transport/VozuDevice.h"
#include "fiscal_printer/drivers/VozuECFDrivers.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/system/VozuUtilFilesIO.h"
#include "foundation/text/VozuUtilBase.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::fiscal_printer {

using namespace vero::rtl;

namespace {

constexpr char STX = 0x02, ETX = 0x03, ACK = 0x06, NAK = 0x15, ESC = 0x1B;

void Dorme(int32_t AMs) {
  if (AMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(AMs));
}

std::string Hora() { return FormatDateTime("hh:nn:ss:zzz", Now()); }

int32_t CodigoNumerico(const std::string& ACodigo) {
  if (ACodigo.size() != 4) return -1;
  for (char c : ACodigo)
    if (c < '0' || c > '9') return -1;
  return std::stoi(ACodigo);
}

bool Bit(const std::string& ATexto, size_t APos, int ABit) {
  if (ATexto.size() < APos) return false;
  return (static_cast<uint8_t>(ATexto[APos - 1]) >> ABit) & 1;
}

// Status codes whose text is neither the technical-assistance one nor the
// manual one.
struct TErroSTX {
  int32_t Codigo;
  const char* Texto;
};
constexpr TErroSTX kErros[] = {
    {2, "Documento já Cancelado"},
    {3, "Documento já foi Totalmente Pago"},
    {4, "Documento ainda não foi Totalmente Pago"},
    {5, "Documento já foi Totalizado"},
    {6, "Item Inválido"},
    {7, "Item Cancelado"},
    {8, "Total apurado igual a Zero"},
    {9, "Acréscimo já aplicado sobre este Item"},
    {10, "Não há Acréscimo sobre este Item"},
    {11, "Desconto já aplicado sobre este Item"},
    {12, "Não há Desconto sobre este Item"},
    {13, "Valor de Desconto superior ao Total do Item"},
    {14, "Acréscimo já aplicado em Subtotal"},
    {15, "Não há Acréscimo aplicado no Subtotal"},
    {16, "Desconto já aplicado em Subtotal"},
    {17, "Não há Desconto aplicado no Subtotal"},
    {18, "Valor de Desconto superior ao Total do Documento"},
    {19, "Meio de Pagamento não programado"},
    {20, "Atingido Limite de Itens por Cupom"},
    {21, "Alíquota de Imposto não programada"},
    {22, "Alteração de Estilo de Fonte não permitida nesse comando"},
    {23, "Erro na Sintaxe do Comando Enviado"},
    {25, "Informado Valor Nulo"},
    {27, "Data com formato inválido"},
    {28, "Hora com formato inválido"},
    {29, "Comando não reconhecido"},
    {30, "Tabela Cheia"},
    {31, "Faixa Informada é Inválida"},
    {32, "Tentativa de registro em um mesmo comprovante de operações não fiscais cadastradas com sinais distintos"},
    {33, "Informado Sinal Inválido"},
    {34, "Excedida capacidade de pagamento por meio de CCD"},
    {35, "Operação de TEF informada pelo comando de abertura do comprovante não encontrada"},
    {36, "Classificação do meio de pagamento inválida"},
    {37, "Título informado na abertura de Relatório Gerencial não encontrado"},
    {40, "Mensagem: Abertura do Movimento"},
    {41, "Denominação informada no Registro de Operação não fiscal não encontrada "},
    {42, "Valor total do Item excedido"},
    {43, "Valor do estorno excede a soma dos pagamentos registrados no meio indicado"},
    {44, "Valor efetivado é insuficiente para o pagamento!"},
    {50, "Campo de Descrição não informado"},
    {54, "Emitindo Leitura de Memória Fiscal, aguarde..."},
    {58, "Comando ou operação inválida!"},
    {59, "As operação de circulação de mercadoria e operações não fiscais na data atual já estão encerradas!"},
    {60, "É necessária a emissão do documento de Redução Z!"},
    {61, "O ECF está em Modo de Intervenção Técnica!"},
    {62, "O ECF está inativo!"},
    {67, "Permitida uma única reimpressão!"},
    {68, "Erro físico de gravação na memória fiscal!"},
    {74, "Ejetando folha solta..."},
    {80, "Esgotamento de Dispositivo: Memória Fiscal"},
    {87, "Leiaute de cheque não programado!"},
    {92, "Já emitida a 2ª via!"},
    {93, "Excede o limite de 24 parcelas!"},
    {94, "Informado número incorreto da parcela!"},
    {95, "Informado valor unitário inválido!"},
    {96, "Não foram estornados os Comprovantes de Crédito ou Débito emitidos!"},
    {98, "Processando..."},
    {99, "Confirme"},
    {103, "Inserir a frente para preenchimento!"},
    {104, "Inserir o verso para preenchimento!"},
    {105, "Inserir o cheque para preenchimento!"},
    {109, "Inserir cheque."},
    {110, "Resultado de leitura MICR-CMC7"},
    {111, "Resultado de leitura MICR-E13B"},
    {112, "Não foi detectado nenhum caracter!"},
    {113, "Um dos caracteres não foi reconhecido!"},
    {114, "As dimensões do cheque estão fora das especificações! "},
    {115, "Erro na impressora durante o processamento!"},
    {116, "A tampa foi aberta durante a leitura!"},
    {117, "Fonte inválida!"},
    {120, "Erro de gravação no dispositivo de memória de fita-detalhe!"},
    {121, "Erro mecânico na impressora!"},
    {122, "Erro na guilhotina!"},
    {123, "Erro recuperável!"},
    {124, "Tampa Aberta"},
    {125, "Sem Papel"},
    {126, "Avançando Papel"},
    {127, "Substituir Bobina"},
    {128, "Falha de comunicação com o mecanismo de impressão!"},
    {130, "Não emitida redução Z!"},
    {131, "Totalizador desabilitado!"},
    {132, "Esgotamento de Dispositivo: Memória de Fita-Detalhe"},
    {133, "O ECF está emitindo a Redução Z para entrada em Intervenção Técnica..."},
    {134, "Transmissão de leitura via porta de comunicação serial abortada"},
    {135, "Já emitido o Cupom Adicional!"},
    {136, "Indicado CDC Inválido"},
    {139, "A cabeça de impressão térmica está levantada!"},
    {140, "Status da cabeça de impressão térmica: Temperatura elevada!"},
    {141, "Status da cabeça de impressão térmica: Tensão inadequada!"},
    {142, "Informado código de barras Inválido!"},
    {148, "Quantidade inválida!"},
    {149, "Desconto sobre serviço desabilitado"},
    {151, "Divergência de relógio!"},
    {156, "Função MICR não disponível!"},
    {157, "Função de preenchimento de cheques não disponível!"},
    {159, "Preenchendo..."},
    {160, "Não há acréscimo ou desconto aplicado sobre o item"},
    {161, "Não há acréscimo ou desconto aplicado sobre o subtotal"},
    {162, "Não cancelado a operação de acréscimo aplicada sobre o item após o desconto"},
    {163, "Não cancelado a operação de desconto aplicada sobre o item após o acréscimo"},
    {164, "Não cancelado a operação de acréscimo aplicada sobre o subotal após o desconto"},
    {165, "Não cancelado a operação de desconto aplicada sobre o subotal após o acréscimo"},
    {166, "O mecanismo de impressão detectado não pertence a este modelo de ECF"},
    {170, "Código de barras não disponível!"},
    {171, "Erro MICR: Falha de acionamento do leitor!"},
    {172, "Mensagem: preenchimento de cheque concluído!"},
    {187, "Identificar-se!"},
    {193, "Falha de comunicação na transmissão das informações"},
    {195, "Enviar imagem"},
    {196, "Dimensões inválidas!"},
    {197, "Falha no envio da imagem!"},
    {198, "Processando...."},
    {200, "Efetuando leitura MICR..."},
    {201, "Preço unitário inválido!"},
    {202, "Já foi impressa a identificação do consumidor!"},
    {203, "Erro no formato do logotipo!"},
    {204, "Função de autenticação não disponível!"},
    {205, "Autenticação cancelada!"},
    {206, "Inserir documento!"},
    {207, "Autenticando..."},
    {208, "Limitado a 5 autenticações!"},
    {209, "Erro nos parâmetros do comando de repetição"},
    {215, "Centavos não habilitados!"},
    {216, "A data está avançada em mais de 30 dias em relação ao último documento emitido pelo ECF. Envie o "
          "comando de programação do relógio para verificação."},
    {217, "Preparando a impressão da fita-detalhe..."},
    {220, "Mensagem de progressão durante a emissão da Redução Z!"},
    {228, "Iniciando transmissão da leitura."},
    {243, "Redução não encontrada!"},
    {249, "Totalizadores de ISSQN desabilitados, Inscrição Municipal não programada!"},
    {250, "Totalizadores de ICMS desabilitados, CNPJ não programado!"},
};

// Codes that call for the technical assistance, as ranges.
constexpr std::pair<int32_t, int32_t> kAssistencia[] = {
    {24, 24},   {38, 39},   {45, 47},   {65, 66},   {69, 73},   {75, 79},   {81, 86},   {88, 91},
    {97, 97},   {100, 102}, {106, 106}, {118, 119}, {129, 129}, {137, 138}, {145, 147}, {150, 150},
    {152, 155}, {158, 158}, {173, 183}, {185, 186}, {188, 191}, {199, 199}, {210, 210}, {219, 219},
    {221, 221}, {225, 225}, {230, 230}, {235, 237}, {241, 242}, {244, 248},
};

// "!" blocks with these codes report progress: they are consumed and the
// answer goes on.
constexpr int32_t kProgresso[] = {0, 40, 54, 74, 98, 99, 103, 104, 105, 109, 127, 159, 172, 198, 200, 207, 217, 220, 228};

bool EhProgresso(int32_t ACodigo) {
  for (int32_t c : kProgresso)
    if (c == ACodigo) return true;
  return false;
}

}  // namespace

// ---------------------------------------------------------------- cache

int32_t TVozuECFSwedaCache::AchaRegistrador(const std::string& ARegistrador) const {
  for (size_t i = 0; i < fItens.size(); ++i)
    if (fItens[i]->Registrador == ARegistrador) return static_cast<int32_t>(i);
  return -1;
}

// ---------------------------------------------------------------- creation

TVozuECFSwedaSTX::TVozuECFSwedaSTX(TComponent* AOwner)
    : TVozuECFClass(AOwner), fCache(std::make_unique<TVozuECFSwedaCache>()) {
  if (Device()) Device()->SetHandShake(vero::devices::TVozuHandShake::hsDTR_DSR);
  PaginaDeCodigo = 1252;
  ModeloStr = "SWEDA";
  RFDID = "SW";
  IdentificaConsumidorRodape = true;
}

TVozuECFSwedaSTX::~TVozuECFSwedaSTX() = default;

void TVozuECFSwedaSTX::Ativar() {
  if (Device() && !Device()->EhPortaSerial())
    throw EVozuECFErro("A impressora: " + ModeloStr + " requer\r\nPorta Serial:  (COM1, COM2, COM3, ...)");
  TVozuECFClass::Ativar();
  Revisao.clear();
  SubModeloECF.clear();
  DiretorioDLL = vero::foundation::ApplicationPath();
  fCache->Clear();
  RespostaAcumulada.clear();
  FalhasCheckSum = 0;
  PoucoPapelDetectado = false;
  Colunas = 56;
  MFD = true;
  Termica = true;
  // A register's data ends at its ETX (an answer in two blocks carries the
  // last one's framing after it).
  auto dados = [this](const char* AReg) {
    const std::string r = RetornaInfoECF(AReg);
    return r.substr(0, r.find(ETX));
  };
  try {
    const std::string i1 = dados("I1");
    Revisao = i1.size() >= 82 ? Trim(i1.substr(81, 1)) : "";
    if (Revisao.empty()) throw EVozuECFNaoInicializado("Erro inicializando a impressora " + ModeloStr);

    const std::string h2 = dados("H2");
    int32_t decimais = 0;
    if (h2.size() >= 10 && h2[9] == 'S') decimais += 2;
    if (h2.size() >= 11 && h2[10] == 'S') decimais += 1;
    fDecimaisPreco = decimais;

    const std::string u2 = dados("U2");
    if (!u2.empty() && u2[0] >= '0' && u2[0] <= '9') fDecimaisQtd = u2[0] - '0';

    try {
      const std::string r2 = dados("R2");
      const std::string sa = r2.size() >= 36 && r2[35] == 'A' ? r2.substr(36, 2) : r2.substr(40, 2);
      const int32_t a = StrToInt(Trim(sa));
      const int32_t b = StrToInt(Trim(r2.substr(44, 4)));
      if (a > 0 && b / a > 0) Colunas = b / a;
    } catch (const std::exception&) {
      Colunas = 56;
    }
  } catch (...) {
    Desativar();
    throw;
  }
}

// ---------------------------------------------------------------- link

std::string TVozuECFSwedaSTX::DigitosFixos(int64_t AValor, int32_t ATamanho) {
  const std::string s = std::to_string(AValor);
  if (AValor < 0 || static_cast<int32_t>(s.size()) > ATamanho)
    throw EVozuECFCMDInvalido("Valor " + s + " não cabe em " + std::to_string(ATamanho) + " dígitos");
  return std::string(static_cast<size_t>(ATamanho) - s.size(), '0') + s;
}

uint8_t TVozuECFSwedaSTX::CalcCheckSum(const std::string& ATexto) {
  uint32_t soma = 0;
  for (char c : ATexto) soma += static_cast<uint8_t>(c);
  return static_cast<uint8_t>(soma % 256);
}

std::string TVozuECFSwedaSTX::PreparaCmd(const std::string& cmd) {
  if (cmd.empty()) return "";
  ++NumeroSequencia;
  if (NumeroSequencia >= 255) NumeroSequencia = 43;
  std::string pacote = std::string(1, STX) + static_cast<char>(NumeroSequencia) + cmd + ETX;
  pacote += static_cast<char>(CalcCheckSum(pacote));
  return pacote;
}

std::string TVozuECFSwedaSTX::DescreveErro(int32_t Erro) {
  if (Erro == 0) return "";
  if (Erro == -1) return "Erro na Interpretação da Resposta do ECF";
  for (const auto& e : kErros)
    if (e.Codigo == Erro) return e.Texto;
  for (const auto& [de, ate] : kAssistencia)
    if (Erro >= de && Erro <= ate) return "Chamar Assistência Técnica";
  return "Consulte o manual";
}

std::string TVozuECFSwedaSTX::AjustaRetorno(const std::string& Retorno) {
  if (Retorno.size() < 5) return Retorno;
  const size_t stx = Retorno.find(STX);
  if (stx == std::string::npos) return "";
  std::string r = Retorno.substr(stx);
  size_t i = 0;
  while (i < r.size()) {
    const size_t ini = r.find(STX, i);
    if (ini == std::string::npos) break;
    const size_t etx = r.find(ETX, ini);
    if (etx == std::string::npos) break;
    const size_t fim = std::min(etx + 2, r.size());  // through the checksum byte
    const std::string bloco = r.substr(ini, fim - ini);
    if (bloco.size() > 4 && bloco[4] == '!' && (bloco.size() < 9 || bloco.substr(5, 4) != "0110")) {
      r.erase(ini, fim - ini);
      i = ini >= 2 ? ini - 2 : 0;
    } else {
      i = fim;
    }
  }
  return r;
}

std::string TVozuECFSwedaSTX::DescompactaRetorno(const std::string& Dados) {
  std::string r = Dados;
  size_t p = r.find(ESC);
  while (p != std::string::npos) {
    if (p > 0 && r[p - 1] == ETX) {
      p = r.find(ESC, p + 1);  // a checksum byte that happens to be ESC
      continue;
    }
    if (p == 0 || p + 1 >= r.size()) {
      p = r.find(ESC, p + 1);
      continue;
    }
    const int32_t n = static_cast<uint8_t>(r[p + 1]) - 31;
    const std::string copias(static_cast<size_t>(n > 0 ? n : 0), r[p - 1]);
    r.replace(p, 2, copias);
    p = r.find(ESC, p + copias.size());
  }
  return r;
}

std::string TVozuECFSwedaSTX::AjustaValor(double ADouble, int32_t Decimais) {
  const std::string mascara = "0." + std::string(static_cast<size_t>(Decimais > 0 ? Decimais : 0), '0');
  std::string s = FormatFloat(Decimais > 0 ? mascara : "0", ADouble);
  const size_t ponto = s.find_first_of(".,");
  if (ponto != std::string::npos) s[ponto] = ',';
  return Trim(s);
}

std::string TVozuECFSwedaSTX::EnviaComando_ECF(const std::string& cmd) {
  ComandoEnviado.clear();
  RespostaComando.clear();
  RespostaAcumulada.clear();
  FalhasCheckSum = 0;
  PoucoPapelDetectado = false;

  const bool status = cmd == "34";
  if (cmd.substr(0, 2) != "34") fCache->Clear();

  const std::string pacote = PreparaCmd(cmd);
  vero::devices::TVozuDevice& dev = *Device();
  dev.Serial().DeadlockTimeout = 2000;
  int32_t falhas = 0;
  // Purges drop what came in, never the reply to the last block that may
  // still be on its way out: without it the printer would not take the
  // next packet.
  auto purga = [&dev] { dev.Serial().PurgeEntrada(); };
  for (;;) {
    purga();
    if (!TransmiteComando(pacote)) continue;
    try {
      uint8_t ack = 0;
      try {
        ack = dev.LeByte(TimeOut() * 1000);
      } catch (const std::exception&) {
        ack = 0;
      }
      GravaLog("   " + Hora() + " RX <- ACK = " + IntToStr(ack) + " Falha: " + IntToStr(falhas));
      if (ack == ACK) break;
      if (ack == 0) throw EVozuECFSemResposta("Impressora " + ModeloStr + " não responde (ACK = 0)");
      if (ack == NAK)
        throw EVozuECFSemResposta("Impressora " + ModeloStr + " não reconheceu o Comando\r\n (ACK = 21). Falha: " +
                                  IntToStr(falhas));
      throw EVozuECFSemResposta("Erro. Resposta da Impressora " + ModeloStr + " inválida\r\n (ACK = " +
                                IntToStr(ack) + ")");
    } catch (const EVozuECFSemResposta& e) {
      purga();
      ++falhas;
      if (falhas < 3) {
        Dorme(100);
        continue;
      }
      if (!DoOnMsgRetentar(std::string(e.what()) +
                               "\r\n\r\nSe o problema persistir, verifique os cabos, ou\r\n"
                               "experimente desligar a impressora durante 5 seg,\r\n"
                               "liga-la novamente, e repetir a operação...",
                           "LerACK"))
        throw;
    }
  }

  ComandoEnviado = pacote;
  LeResposta();

  const std::string codigo = RespostaComando.size() >= 9 ? RespostaComando.substr(5, 4) : "";
  RespostaComando = AjustaRetorno(RespostaAcumulada);
  const std::string texto = DescreveErro(CodigoNumerico(codigo));
  if (!texto.empty()) {
    if (Trim(codigo) != "0125")
      throw EVozuECFSemResposta("Erro retornado pela Impressora: " + ModeloStr + "\r\n\r\nErro (" + codigo + ") " +
                                texto);
    DoOnErrorSemPapel();
  } else {
    if (status) {
      if (Bit(RespostaComando, 12, 6))
        DoOnErrorSemPapel();
      else
        PoucoPapelDetectado = Bit(RespostaComando, 12, 5);
    }
    if (PoucoPapelDetectado) DoOnMsgPoucoPapel();
    Dorme(IntervaloAposComando);
  }
  return DescompactaRetorno(RespostaComando);
}

bool TVozuECFSwedaSTX::VerificaFimLeitura(std::string& Retorno, TVozuECFRelogio::time_point& TempoLimite) {
  if (Retorno.size() < 5) return false;
  const size_t stx = Retorno.find(STX);
  if (stx == std::string::npos) return false;
  Retorno.erase(0, stx);
  const size_t etx = Retorno.find(ETX);
  if (etx == std::string::npos || etx + 1 >= Retorno.size()) return false;
  const std::string bloco = Retorno.substr(0, etx + 2);
  const uint8_t seq = bloco.size() > 1 ? static_cast<uint8_t>(bloco[1]) : 0;
  const std::string tarefa = bloco.size() > 3 ? bloco.substr(2, 2) : "";
  const char tipo = bloco.size() > 4 ? bloco[4] : 0;
  int32_t codigo = bloco.size() > 9 ? CodigoNumerico(bloco.substr(5, 4)) : 0;
  if (codigo < 0) codigo = 0;

  bool aceito = true;
  std::string nota;
  TempoLimite = TVozuECFRelogio::now() + std::chrono::seconds(TimeOut());
  GravaLog(std::string(16, ' ') + "TimeOut estendido");

  if (seq != NumeroSequencia && tipo != '!') {
    aceito = false;
    nota = "Sequencia diferente da enviada (" + IntToStr(NumeroSequencia) + ")";
  }
  if (aceito && tipo == '!') {
    aceito = !EhProgresso(codigo);
    if (codigo == 217) PoucoPapelDetectado = true;
    GravaLog(std::string(16, ' ') + "Alteração de Estado: " + IntToStr(codigo) + "-" + DescreveErro(codigo));
  }
  char resposta = ACK;
  if (aceito && CalcCheckSum(bloco.substr(0, bloco.size() - 1)) != static_cast<uint8_t>(bloco.back())) {
    resposta = NAK;
    if (FalhasCheckSum > 3)
      throw EVozuECFErro("Erro no digito Verificador da Resposta.\r\nFalha: " + IntToStr(FalhasCheckSum));
    nota = "Erro no CheckSum, NACK retornado";
    ++FalhasCheckSum;
    aceito = false;
  }
  Device()->Serial().SendByte(static_cast<uint8_t>(resposta));
  GravaLog("   " + Hora() + " RX <- (Bloco) = " + vero::foundation::TranslateUnprintable(bloco));
  GravaLog(std::string(16, ' ') + "TX -> ACK = " + IntToStr(static_cast<uint8_t>(resposta)) +
           " Falha: " + IntToStr(FalhasCheckSum));

  if (aceito) RespostaAcumulada += bloco;
  if (resposta == ACK) {
    if (tipo == '-')
      AguardaImpressao = false;
    else if (aceito && tipo == '!')
      nota = "Bloco \"!\" considerado";
    else if (tipo != '+')
      aceito = false;
  }
  if (!aceito) {
    if (tipo == '+' || tipo == '-') nota += " - Bloco removido:";
    Retorno.erase(0, bloco.size());
  }
  if (!nota.empty())
    GravaLog(std::string(9, ' ') + "VerificaFimLeitura, " + nota + " Seq:" + IntToStr(seq) + " Tipo:" +
                 std::string(1, tipo) + " Tarefa:" + tarefa + " Erro:" + IntToStr(codigo) + " - Bloco:" + bloco,
             true);
  return aceito;
}

bool TVozuECFSwedaSTX::VerificaFimImpressao(TVozuECFRelogio::time_point& TempoLimite) {
  bool resultado = false;
  if (!EmLinha(1)) {
    Dorme(100);
    GravaLog(std::string(9, ' ') + "VerificaFimImpressao: ECF fora de linha");
    return false;
  }
  // The status poll answers blocks of its own; they are not part of the
  // command's answer.
  const std::string acumulada = RespostaAcumulada;
  try {
    vero::devices::TVozuDevice& dev = *Device();
    const std::string pacote = PreparaCmd("34");
    dev.Serial().PurgeEntrada();
    dev.EnviaString(pacote);
    GravaLog("   " + Hora() + " TX -> (Status) " + vero::foundation::TranslateUnprintable(pacote));
    uint8_t ack = 0;
    try {
      ack = dev.LeByte(TimeOut() * 1000);
    } catch (const std::exception&) {
      ack = 0;
    }
    GravaLog("   " + Hora() + " RX <- ACK = " + IntToStr(ack));
    if (ack == ACK) {
      GravaLog(std::string(16, ' ') + "OK... Aguardando Bloco");
      std::string buffer;
      bool completo = false;
      for (int leituras = 0; leituras < 30 && !completo; ++leituras) {
        TempoLimite = TVozuECFRelogio::now() + std::chrono::seconds(TimeOut());
        std::string lido;
        try {
          lido = dev.LeString(200);
        } catch (const std::exception&) {
          lido.clear();
        }
        if (!lido.empty()) leituras = 0;
        buffer += lido;
        completo = VerificaFimLeitura(buffer, TempoLimite);
      }
      if (completo) {
        PoucoPapelDetectado = Bit(buffer, 12, 5);
        const int32_t codigo = buffer.size() >= 9 ? CodigoNumerico(buffer.substr(5, 4)) : -1;
        if (codigo != 0) {
          RespostaComando = buffer;
          resultado = true;
        } else {
          resultado = buffer.size() >= 11 && std::string("ACDGI").find(buffer[10]) != std::string::npos;
        }
      }
    }
  } catch (const std::exception& e) {
    GravaLog(std::string(9, ' ') + "VerificaFimImpressao: Exception:" + e.what());
  }
  RespostaAcumulada = acumulada;
  return resultado;
}

std::unique_ptr<TVozuECFClass> CriarECFSwedaSTX(vero::rtl::TComponent* AOwner) {
  return std::make_unique<TVozuECFSwedaSTX>(AOwner);
}

}  // namespace vero::fiscal_printer
