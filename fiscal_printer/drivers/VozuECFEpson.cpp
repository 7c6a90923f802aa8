// The Epson frame codec and its return-code table.

#include "fiscal_printer/drivers/VozuECFEpson.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <limits>

#include "fiscal_printer/base/VozuECFErro.h"

namespace vero::fiscal_printer {

namespace {

// Builds command frames for the printer and takes its answers apart. A command object holds one
// command at a time: the code must come first, because setting it clears the extension and
// parameters; those follow, and the frame is then made on demand as wire bytes or as bar-separated
// text. An answer object accepts both forms and leaves the status words, return code and data
// fields in its public members. Text parameters are escaped on entry and answer fields unescaped
// after splitting, so that framing bytes can travel as data. Error texts come from a fixed table
// keyed by the two return-code bytes.
constexpr char STX = 0x02;
constexpr char ETX = 0x03;
constexpr char FS = 0x1C;
constexpr char ESC = 0x1B;

// The range 0x1A to 0x1F takes in ESC and FS themselves. ESC has to be covered too: a data ESC
// followed by one of these bytes would otherwise be dropped by RemoveEsc. InsertEsc and RemoveEsc
// share this test and must keep agreeing on it.
bool PrecisaEsc(unsigned char b) { return b == 0x02 || b == 0x03 || (b >= 0x1A && b <= 0x1F); }

// One row of the error table; class and detail are the first and second byte of the return code.
struct TRetornoEpson {
  uint8_t Classe;
  uint8_t Detalhe;
  const char* Texto;
};

// Matched on the exact pair of bytes. The closing FF/FF row is the text for that one code, not a
// fallback: a pair without a row, 00/00 among them, gives an empty text.
constexpr TRetornoEpson kRetornos[] = {
    {0x00, 0x01, "Erro interno."},
    {0x00, 0x02, "Erro de iniciação do equipamento."},
    {0x00, 0x03, "Erro de processo interno."},
    {0x01, 0x01, "Comando inválido para estado atual."},
    {0x01, 0x02, "Comando inválido para documento atual."},
    {0x01, 0x06, "Comando aceito apenas fora de intervenção."},
    {0x01, 0x07, "Comando aceito apenas dentro de intervenção."},
    {0x01, 0x08, "Comando inválido durante processo de scan."},
    {0x01, 0x09, "Exceço de intervenções."},
    {0x02, 0x01, "Comando com Frame inválido."},
    {0x02, 0x02, "Comando inválido."},
    {0x02, 0x03, "Campos em excesso."},
    {0x02, 0x04, "Campos em falta."},
    {0x02, 0x05, "Campo não opcional."},
    {0x02, 0x06, "Campo alfanumérico inválido."},
    {0x02, 0x07, "Campo alfabético inválido."},
    {0x02, 0x08, "Campo numérico inválido."},
    {0x02, 0x09, "Campo binário inválido."},
    {0x02, 0x0A, "Campo imprimível inválido."},
    {0x02, 0x0B, "Campo hexadecimal inválido."},
    {0x02, 0x0C, "Campo data inválido."},
    {0x02, 0x0D, "Campo hora inválido."},
    {0x02, 0x0E, "Campos com atributos de impressão inválido."},
    {0x02, 0x0F, "Campo booleano inválido."},
    {0x02, 0x10, "Campo com tamanho inválido."},
    {0x02, 0x11, "Extensão de comando inválida."},
    {0x02, 0x12, "Código de barras não permitido."},
    {0x02, 0x13, "Atributos de impressão não permitidos."},
    {0x02, 0x14, "Atributos de impressão inválidos."},
    {0x02, 0x15, "Código de barras incorretamente definido."},
    {0x02, 0x16, "Comando inválido para a porta selecionada."},
    {0x03, 0x01, "Erro de hardware."},
    {0x03, 0x02, "Impressora não está pronta."},
    {0x03, 0x03, "Erro de Impressão."},
    {0x03, 0x04, "Falta de papel."},
    {0x03, 0x05, "Pouco papel disponível."},
    {0x03, 0x06, "Erro em carga ou expulsão do papel."},
    {0x03, 0x07, "Característica não suportada pela impressora."},
    {0x03, 0x08, "Erro de display."},
    {0x03, 0x09, "Sequência de scan inválida."},
    {0x03, 0x0A, "Número de área de recorte inválido."},
    {0x03, 0x0B, "Scanner não preparado."},
    {0x03, 0x0C, "Qualidade de logotipo não suportado pela impressora."},
    {0x03, 0x0E, "Erro de leitura de microcódigo."},
    {0x04, 0x01, "Número de série inválido."},
    {0x04, 0x02, "Requer dados de fiscalização já configurados."},
    {0x05, 0x01, "Data / Hora não configurada."},
    {0x05, 0x02, "Data inválida."},
    {0x05, 0x03, "Data em intervalo inválido."},
    {0x05, 0x04, "Nome operador inválido."},
    {0x05, 0x05, "Número de caixa inválido."},
    {0x05, 0x08, "Dados de Cabeçalho ou rodapé inválidos."},
    {0x05, 0x09, "Excesso de fiscalização."},
    {0x05, 0x0C, "Número máximo de meios de pagamento já definidos."},
    {0x05, 0x0D, "Meio de pagamento já definido."},
    {0x05, 0x0E, "Meio de pagamento inválido."},
    {0x05, 0x0F, "Descrição do meio de pagamento inválido."},
    {0x05, 0x10, "Valor máximo de desconto inválido."},
    {0x05, 0x13, "Logotipo do usuário inválido."},
    {0x05, 0x14, "Seqüência de logotipo inválido."},
    {0x05, 0x15, "Configuração de display inválida."},
    {0x05, 0x16, "Dados do MICR inválidos."},
    {0x05, 0x17, "Campo de endereço inválido."},
    {0x05, 0x18, "Nome da loja não definido."},
    {0x05, 0x19, "Dados fiscais não definidos."},
    {0x05, 0x1A, "Número seqüencial do ECF inválido."},
    {0x05, 0x1B, "Simbologia do GT inválida, devem ser todos diferentes."},
    {0x05, 0x1C, "Número de CNPJ inválido."},
    {0x05, 0x1D, "Senha de fiscalização inválida."},
    {0x05, 0x1E, "Último documento deve ser uma redução Z."},
    {0x05, 0x1F, "Símbolo da moeda igual ao atualmente cadastrado."},
    {0x05, 0x20, "Identificação da alíquota não cadastrada."},
    {0x05, 0x21, "Alíquota não cadastrada."},
    {0x06, 0x01, "Memória de Fita-detalhe esgotada."},
    {0x06, 0x05, "Número de série invalido para a Memória de Fita-detalhe."},
    {0x06, 0x06, "Memória de Fita-detalhe não iniciada."},
    {0x06, 0x07, "Memória de Fita-detalhe não pode estar iniciada."},
    {0x06, 0x08, "Número de série da Memória de Fita-detalhe não confere."},
    {0x06, 0x09, "Erro Interno na Memória de Fita-detalhe."},
    {0x07, 0x01, "Valor inválido para o número do registro."},
    {0x07, 0x02, "Valor inválido para o número do item."},
    {0x07, 0x03, "Intervalo inválido para a leitura da MFD."},
    {0x07, 0x04, "Número de usuário inválido para MFD."},
    {0x08, 0x01, "Comando inválido com jornada fiscal fechada."},
    {0x08, 0x02, "Comando inválido com jornada fiscal aberta."},
    {0x08, 0x03, "Memória Fiscal esgotada."},
    {0x08, 0x04, "Jornada fiscal deve ser fechada."},
    {0x08, 0x05, "Não há meios de pagamento definidos."},
    {0x08, 0x06, "Excesso de meios de pagamento utilizados na jornada fiscal."},
    {0x08, 0x07, "Jornada fiscal sem movimento de vendas."},
    {0x08, 0x08, "Intervalo de jornada fiscal inválido."},
    {0x08, 0x09, "Existem mais dados para serem lidos."},
    {0x08, 0x0A, "Não existem mais dados para serem lidos."},
    {0x08, 0x0B, "Não pode abrir jornada fiscal."},
    {0x08, 0x0C, "Não pode fechar jornada fiscal."},
    {0x08, 0x0D, "Limite máximo do período fiscal atingido."},
    {0x08, 0x0E, "Limite máximo do período fiscal não atingido."},
    {0x08, 0x0F, "Abertura da jornada fiscal não permitida."},
    {0x09, 0x01, "Valor muito grande."},
    {0x09, 0x02, "Valor muito pequeno."},
    {0x09, 0x03, "Itens em excesso."},
    {0x09, 0x04, "Alíquotas em excesso."},
    {0x09, 0x05, "Desconto ou acréscimos em excesso."},
    {0x09, 0x06, "Meios de pagamento em excesso."},
    {0x09, 0x07, "Item não encontrado."},
    {0x09, 0x08, "Meio de pagamento não encontrado."},
    {0x09, 0x09, "Total nulo."},
    {0x09, 0x0C, "Tipo de pagamento não definido."},
    {0x09, 0x0F, "Alíquota não encontrada."},
    {0x09, 0x10, "Alíquota inválida."},
    {0x09, 0x11, "Excesso de meios de pagamento com CDC."},
    {0x09, 0x12, "Meio de pagamento com CDC já emitido."},
    {0x09, 0x13, "Meio de pagamento com CDC ainda não emitido."},
    {0x09, 0x14, "Leitura da Memória Fiscal – intervalo CRZ inválido."},
    {0x09, 0x15, "Leitura da Memória Fiscal – intervalo de data inválido."},
    {0x0A, 0x01, "Operação não permitida após desconto / acréscimo."},
    {0x0A, 0x02, "Operação não permitida após registro de pagamentos.s"},
    {0x0A, 0x03, "Tipo de item inválido."},
    {0x0A, 0x04, "Linha de descrição em branco."},
    {0x0A, 0x05, "Quantidade muito pequena."},
    {0x0A, 0x06, "Quantidade muito grande."},
    {0x0A, 0x07, "Total do item com valor muito alto."},
    {0x0A, 0x08, "Operação não permitida antes do registro de pagamentos."},
    {0x0A, 0x09, "Registro de pagamento incompleto."},
    {0x0A, 0x0A, "Registro de pagamento finalizado."},
    {0x0A, 0x0B, "Valor pago inválido."},
    {0x0A, 0x0C, "Valor de desconto ou acréscimo não permitido."},
    {0x0A, 0x0E, "Valor não pode ser zero."},
    {0x0A, 0x0F, "Operação não permitida antes do registro de itens."},
    {0x0A, 0x11, "Cancelamento de desconto e acréscimo somente para item atual."},
    {0x0A, 0x12, "Não foi possível cancelar último Cupom Fiscal."},
    {0x0A, 0x13, "Último Cupom Fiscal não encontrado."},
    {0x0A, 0x14, "Último Comprovante Não-Fiscal não encontrado."},
    {0x0A, 0x15, "Cancelamento de CDC necessária."},
    {0x0A, 0x16, "Número de item em Cupom Fiscal inválido."},
    {0x0A, 0x17, "Operação somente permitida após subtotalização."},
    {0x0A, 0x18, "Operação somente permitida durante a venda de itens."},
    {0x0A, 0x19, "Operação não permitida em item com desconto ou acréscimo."},
    {0x0A, 0x1A, "Dígitos de quantidade inválidos."},
    {0x0A, 0x1B, "Dígitos de valor unitário inválido."},
    {0x0A, 0x1C, "Não há desconto ou acréscimo a cancelar."},
    {0x0A, 0x1D, "Não há item para cancelar."},
    {0x0A, 0x1E, "Desconto ou acréscimo somente no item atual."},
    {0x0A, 0x1F, "Desconto ou acréscimo já efetuado."},
    {0x0A, 0x20, "Desconto ou acréscimo nulo não permitido."},
    {0x0A, 0x21, "Valor unitário inválido."},
    {0x0A, 0x22, "Quantidade inválida."},
    {0x0A, 0x23, "Código de item inválido."},
    {0x0A, 0x24, "Descrição inválida."},
    {0x0A, 0x25, "Operação de desconto ou acréscimo não permitida."},
    {0x0A, 0x26, "Mensagem promocional já impressa."},
    {0x0A, 0x27, "Mensagem promocional não pode ser impressa."},
    {0x0A, 0x28, "Dados do consumidor já impresso."},
    {0x0A, 0x29, "Dados do consumidor somente no fim do documento."},
    {0x0A, 0x2A, "Dados do consumidor somente no inicio do documento."},
    {0x0A, 0x2B, "Comando Inválido para o item."},
    {0x0E, 0x01, "Número de linhas em documento excedido."},
    {0x0E, 0x02, "Número do relatório inválido."},
    {0x0E, 0x03, "Operação não permitida após registro de itens."},
    {0x0E, 0x04, "Registro de valor nulo não permitido."},
    {0x0E, 0x05, "Não há desconto a cancelar."},
    {0x0E, 0x06, "Não há acréscimo a cancelar."},
    {0x0E, 0x07, "Operação somente permitida após subtotalização."},
    {0x0E, 0x08, "Operação somente permitida durante registro de itens."},
    {0x0E, 0x09, "Operação não-fiscal inválida."},
    {0x0E, 0x0A, "Último comprovante Não-Fiscal não encontrado."},
    {0x0E, 0x0B, "Meio de pagamento não encontrado."},
    {0x0E, 0x0C, "Não foi possível imprimir nova via."},
    {0x0E, 0x0D, "Não foi possível realizar reimpressão."},
    {0x0E, 0x0E, "Não foi possível imprimir nova parcela."},
    {0x0E, 0x0F, "Não há mais parcelas a imprimir."},
    {0x0E, 0x10, "Registro de item Não-Fiscal inválido."},
    {0x0E, 0x11, "Desconto ou acréscimo já efetuado."},
    {0x0E, 0x12, "Valor de desconto ou acréscimo inválido."},
    {0x0E, 0x13, "Não foi possível cancelar o item."},
    {0x0E, 0x14, "Itens em excesso."},
    {0x0E, 0x15, "Operação Não-Fiscal não cadastrada."},
    {0x0E, 0x16, "Excesso de relatórios / operações não-fiscais cadastradas."},
    {0x0E, 0x17, "Relatório não encontrado."},
    {0x0E, 0x18, "Comando não permitido."},
    {0x0E, 0x19, "Comando não permitido em operações não-fiscais para movimento de monetário."},
    {0x0E, 0x1A, "Comando permitido apenas em operações não-fiscais para movimento de monetário."},
    {0x0E, 0x1B, "Número de parcelas inválido para a emissão de CCD"},
    {0x0E, 0x1C, "Operação não fiscal já cadastrada."},
    {0x0E, 0x1D, "Relatório gerencial já cadastrado."},
    {0x0E, 0x1E, "Relatório Gerencial Inválido."},
    {0x12, 0x01, "Configuração de cheque não registrada."},
    {0x12, 0x02, "Configuração de cheque não encontrada."},
    {0x12, 0x03, "Valor do cheque já impresso."},
    {0x12, 0x04, "Nominal ao cheque já impresso."},
    {0x12, 0x05, "Linhas adicionais no cheque já impresso."},
    {0x12, 0x06, "Autenticação já impressa."},
    {0x12, 0x07, "Número máximo de autenticações já impresso."},
    {0xFF, 0xFF, "Erro desconhecido."},
};

// Value 0 to 15 of a digit in either case, or -1 for any other character, which callers test to
// reject bad input.
int HexDigito(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// Strips blanks and control characters at both ends. The comparison is made on unsigned bytes,
// since accented letters above 0x7F could be negative as plain char and would be cut off as well.
std::string Trim(const std::string& s) {
  size_t i = 0, f = s.size();
  while (i < f && static_cast<unsigned char>(s[i]) <= ' ') ++i;
  while (f > i && static_cast<unsigned char>(s[f - 1]) <= ' ') --f;
  return s.substr(i, f - i);
}

// Two raw bytes stay as they are; four hexadecimal digits become two bytes.
std::string CodigoParaBytes(const std::string& Valor, const char* Mensagem) {
  const std::string t = Trim(Valor);
  if (t.size() == 2) return t;
  // After trimming, lengths other than two and four are refused with the caller's message, so the
  // text names the command or the extension.
  if (t.size() != 4) throw EVozuECFErro(Mensagem);
  std::string r;
  for (size_t i = 0; i < 4; i += 2) {
    const int a = HexDigito(t[i]), b = HexDigito(t[i + 1]);
    if (a < 0 || b < 0) throw EVozuECFErro(Mensagem);
    r += static_cast<char>(a * 16 + b);
  }
  // The result is already in wire form and can be longer than two bytes: "0502" gives 05 02, which
  // is stored as 05 1B 02 because 02 is also STX.
  return InsertEsc(r);
}

// Two digits and the closing zero fill the buffer; the unsigned parameter keeps bytes above 0x7F
// from printing as sign-extended, longer numbers.
std::string Hex2(unsigned char b) {
  char buf[3];
  std::snprintf(buf, sizeof buf, "%02X", b);
  return buf;
}

// Reads the first two bytes with the high one first, so 02 10 gives 528. Further bytes are ignored
// and a shorter field raises.
int32_t Palavra16(const std::string& Campo) {
  if (Campo.size() < 2) throw EVozuECFErro("Campo com menos de 2 bytes");
  return static_cast<unsigned char>(Campo[0]) * 256 + static_cast<unsigned char>(Campo[1]);
}

}  // namespace

// The sum wraps by the mask, and an overflow of the 32-bit total does no harm because 2^32 is a
// multiple of 65536. The unsigned loop variable matters: signed bytes above 0x7F would be
// subtracted.
std::string EpsonCheckSum(const std::string& Dados) {
  uint32_t soma = 0;
  for (unsigned char c : Dados) soma += c;
  char buf[5];
  std::snprintf(buf, sizeof buf, "%04X", soma & 0xFFFFu);
  return buf;
}

// Works byte by byte, so 41 1C becomes 41 1B 1C. It does not notice text that is already escaped;
// applying it twice would escape the added ESC too.
std::string InsertEsc(const std::string& Campo) {
  std::string r;
  r.reserve(Campo.size());
  for (unsigned char c : Campo) {
    if (PrecisaEsc(c)) r += ESC;
    r += static_cast<char>(c);
  }
  return r;
}

std::string RemoveEsc(const std::string& Campo) {
  std::string r;
  r.reserve(Campo.size());
  for (size_t i = 0; i < Campo.size(); ++i) {
    // An ESC is dropped only when the next byte is one that InsertEsc would have marked; before
    // any other byte, or at the very end, it is kept as data. Stepping over the pair in one go
    // keeps an escaped ESC from acting on what follows: 1B 1B 41 gives 1B 41.
    if (Campo[i] == ESC && i + 1 < Campo.size() && PrecisaEsc(static_cast<unsigned char>(Campo[i + 1]))) {
      r += Campo[++i];
      continue;
    }
    r += Campo[i];
  }
  return r;
}

// Linear search over the table, with the first match returned.
std::string DescricaoRetornoEpson(uint8_t Byte1, uint8_t Byte2) {
  for (const auto& r : kRetornos)
    if (r.Classe == Byte1 && r.Detalhe == Byte2) return r.Texto;
  return "";
}

void TVozuECFEpsonComando::SetComando(const std::string& Valor) {
  // The sequence runs from 0x81 to 0xFF and then starts again at 0x81, which keeps it clear of the
  // bytes that need escaping. It advances before use, so a new object sends its first command with
  // 0x82.
  Seq = (Seq == 0xFF) ? 0x81 : static_cast<uint8_t>(Seq + 1);
  // A malformed code raises here, with the sequence already advanced but the previous code,
  // extension and parameters still in place.
  FComando = CodigoParaBytes(Valor, "Comando Epson deve ter 4 Caracteres em Hexadecimal");
  Params.clear();
  // Two zero bytes are the default extension, so SetExtensao has to be called after SetComando and
  // again for each command that needs another value.
  FExtensao = std::string(2, '\0');
  TimeOut = 0;
}

// Takes the same forms as the command code: "0001" is stored as 00 01.
void TVozuECFEpsonComando::SetExtensao(const std::string& Valor) {
  FExtensao = CodigoParaBytes(Valor, "Extensao de Comando Epson deve ter 4 Caracteres em Hexadecimal");
}

// Escaped at once, so Params holds wire-ready text and FrameEnvio can join it unchanged. Text
// pushed straight into Params must be escaped by whoever pushes it. An empty value still adds a
// field and keeps later ones in position.
void TVozuECFEpsonComando::AddParamString(const std::string& Valor) { Params.push_back(InsertEsc(Valor)); }

// Digits and a minus sign are never framing bytes, so no escaping is needed.
void TVozuECFEpsonComando::AddParamInteger(int64_t Valor) { Params.push_back(std::to_string(Valor)); }

// Sends a scaled whole number without a decimal point: 12.34 with two decimals becomes "1234", and
// 0.125 becomes "12" since 12.5 is a tie. The limit test is written as a negation so that NaN,
// which fails every comparison, is refused as well.
void TVozuECFEpsonComando::AddParamDouble(double Valor, int32_t Decimais) {
  // Ties to even, as the printer's own software rounds.
  const double v = std::nearbyint(Valor * std::pow(10.0, Decimais));
  // The printer field is a 32-bit integer: refuse instead of wrapping.
  if (!(v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max()))
    throw EVozuECFCMDInvalido("Valor fora do limite do campo: " + std::to_string(Valor));
  Params.push_back(std::to_string(static_cast<int32_t>(v)));
}

void TVozuECFEpsonComando::AddParamBool(bool Valor) { Params.push_back(Valor ? "S" : "N"); }

void TVozuECFEpsonComando::AddParamDateTime(vero::rtl::TDateTime Valor, char Tipo) {
  // Clearing bit 0x20 turns a lower-case letter into its capital, so 'h' and 't' select the time
  // too.
  const char t = static_cast<char>(Tipo & ~0x20);
  Params.push_back(vero::rtl::FormatDateTime((t == 'H' || t == 'T') ? "hhnnss" : "ddmmyyyy", Valor));
}

// Does not change the object, so calling it again yields the same bytes with the same sequence, as
// a resend needs. The extension is always present, and each parameter brings its own FS in front,
// so a command without parameters ends right after the extension.
std::string TVozuECFEpsonComando::FrameEnvio() const {
  std::string f;
  f += STX;
  f += static_cast<char>(Seq);
  f += FComando;
  f += FS;
  f += FExtensao;
  for (const auto& p : Params) {
    f += FS;
    f += p;
  }
  f += ETX;
  // The sum runs from STX through ETX. With sequence 82, command 0001 and no parameters, the bytes
  // 02 82 00 01 1C 00 00 03 add up to A4 and the frame ends in "00A4".
  return f + EpsonCheckSum(f);
}

// Carries no sequence, framing bytes or sum. Command 0502 with the single parameter "01" gives
// "0502|0000|01".
std::string TVozuECFEpsonComando::FrameEnvioDLL() const {
  const auto Hex = [](const std::string& ABytes) {
    std::string r;
    for (unsigned char c : ABytes) r += Hex2(c);
    return r;
  };
  // Escapes are removed before the hexadecimal conversion; otherwise 0502, held as 05 1B 02, would
  // come out as "051B02".
  std::string f = Hex(RemoveEsc(FComando)) + "|" + Hex(RemoveEsc(FExtensao));
  for (const auto& p : Params) {
    // Works on a copy, so Params keeps its escaped text. A bar inside a value would be read as a
    // field boundary, hence the replacement.
    std::string t = RemoveEsc(p);
    for (char& c : t)
      if (c == '|') c = '/';
    f += "|" + t;
  }
  return f;
}

std::string AjustarPathParaDLL(const std::string& APath) {
  // One doubled backslash anywhere marks the whole path as converted, so a second call changes
  // nothing. Paths without backslashes also come back as they are.
  if (APath.find('\\') == std::string::npos || APath.find("\\\\") != std::string::npos) return APath;
  std::string r;
  for (char c : APath) {
    r += c;
    if (c == '\\') r += c;
  }
  return r;
}

namespace {

// Four hexadecimal digits of a library status buffer.
int32_t HexStatus(const std::string& AStatus, size_t APos) {
  // A buffer that ends inside the field gives fewer than four characters and is refused below.
  // Four digits keep the result between 0 and 65535.
  const std::string t = AStatus.substr(APos, 4);
  if (t.size() != 4) throw EVozuECFErro("'" + t + "' is not a valid integer value");
  int32_t v = 0;
  for (char c : t) {
    const int d = HexDigito(c);
    if (d < 0) throw EVozuECFErro("'" + t + "' is not a valid integer value");
    v = v * 16 + d;
  }
  return v;
}

}  // namespace

void TVozuECFEpsonResposta::SetResposta(const std::string& Valor) {
  // Everything is cleared before parsing, so nothing of the previous answer survives.
  // ConfereCheckSum is a setting and stays. When parsing raises, the members filled up to that
  // point keep their values.
  Params.clear();
  Seq = 0;
  StatusImpressora = 0;
  StatusFiscal = 0;
  Retorno.clear();
  CheckSum.clear();
  FResposta.clear();
  if (Valor.empty()) return;
  // Stored before any check, so the raw text can still be read through Resposta() after a parse
  // error.
  FResposta = Valor;
  // The marker right after a 20-character status part tells this form from a wire frame. Seq and
  // CheckSum stay at their reset values here, as this form is not searched for either.
  if (Valor.size() >= 23 && Valor.compare(20, 3, "|:|") == 0) {
    // The maker's library: a status part and "|"-separated fields, unescaped.
    const std::string status = Valor.substr(0, 20);
    // Of the status part, characters 8 to 11 hold the printer status, 12 to 15 the fiscal status
    // and 16 to 19 the return code, counted from zero. The first eight are not read.
    StatusImpressora = HexStatus(status, 8);
    StatusFiscal = HexStatus(status, 12);
    Retorno = status.substr(16, 4);
    // Upper case gives the same spelling as the wire branch, so callers can compare Retorno as
    // text whichever way the answer came.
    for (char& c : Retorno) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    const std::string dados = Valor.substr(23);
    size_t ini = 0;
    // Inner empty fields are kept, but a closing bar adds none: "A||B" gives three fields and "A|"
    // only one. Empty data leaves Params empty.
    while (ini < dados.size()) {
      const size_t bar = dados.find('|', ini);
      if (bar == std::string::npos) {
        Params.push_back(dados.substr(ini));
        break;
      }
      Params.push_back(dados.substr(ini, bar - ini));
      ini = bar + 1;
    }
    return;
  }
  const size_t n = Valor.size();
  if (Valor[0] != STX) throw EVozuECFErro("Resposta inválida. Não inicia com STX (02)");
  // ETX stands just before the four digits of the sum. The length test has to come first, since n
  // - 5 would wrap around on a shorter text.
  if (n < 5 || Valor[n - 5] != ETX) throw EVozuECFErro("Resposta inválida. Não finaliza com ETX (03)");
  if (ConfereCheckSum) {
    CheckSum = Valor.substr(n - 4);
    // The sum covers everything up to and including ETX. It is compared as text, so its digits
    // must arrive in upper case.
    if (EpsonCheckSum(Valor.substr(0, n - 4)) != CheckSum)
      throw EVozuECFErro("Resposta inválida. CheckSum da Resposta não está correto.");
  }
  // STX, sequence, ETX and four digits make seven bytes; below that, n - 7 further down would wrap
  // around.
  if (n < 7) throw EVozuECFErro("Resposta inválida. Num.Sequencia inválido");
  Seq = static_cast<uint8_t>(Valor[1]);

  const std::string conteudo = Valor.substr(2, n - 7);
  std::string campo;
  for (size_t i = 0; i < conteudo.size(); ++i) {
    // Splitting happens while the escapes are still in place, because once they are removed a data
    // FS looks just like a separator. An FS directly behind an ESC stays in the field.
    if (conteudo[i] == FS && !(i > 0 && conteudo[i - 1] == ESC)) {
      Params.push_back(RemoveEsc(campo));
      campo.clear();
    } else {
      campo += conteudo[i];
    }
  }
  // The last field has no FS after it, so it is stored here. Even empty content yields one field,
  // which the next check then rejects.
  Params.push_back(RemoveEsc(campo));
  // Four leading fields are required: printer status, fiscal status, one that is skipped, and the
  // return code.
  if (Params.size() < 4) throw EVozuECFErro("Resposta Incompleta");

  // Each leading field is removed once read, so the next one is always at index 0 and callers
  // finally find just the data fields in Params.
  auto Tira = [this] { Params.erase(Params.begin()); };
  try {
    StatusImpressora = Palavra16(Params[0]);
  } catch (const std::exception& e) {
    throw EVozuECFErro(std::string("Resposta Inválida. Erro ao calcular Status da Impressora\r\n") + e.what());
  }
  Tira();
  try {
    StatusFiscal = Palavra16(Params[0]);
  } catch (const std::exception& e) {
    throw EVozuECFErro(std::string("Resposta Inválida. Erro ao calcular Status Fiscal\r\n") + e.what());
  }
  Tira();
  // Discards the third field unread; without this the return code would be taken from the wrong
  // place.
  Tira();
  try {
    const int32_t r = Palavra16(Params[0]);
    // The two bytes become four upper-case digits: 0A 07 is read as 2567 and stored as "0A07".
    Retorno = Hex2(static_cast<unsigned char>(r >> 8)) + Hex2(static_cast<unsigned char>(r & 0xFF));
  } catch (const std::exception& e) {
    throw EVozuECFErro(std::string("Resposta Inválida. Erro ao calcular Cod.Retorno\r\n") + e.what());
  }
  Tira();
  // One empty field directly after the return code is dropped, so data indexes start at the field
  // behind it. A second empty one stays as data.
  if (!Params.empty() && Params[0].empty()) Tira();
}

// Empty before an answer has been parsed and for codes without a table row, such as "0000". "0A07"
// splits into 0x0A and 0x07 and finds the text about an item total that is too high.
std::string TVozuECFEpsonResposta::DescRetorno() const {
  if (Retorno.size() != 4) return "";
  const int a = HexDigito(Retorno[0]) * 16 + HexDigito(Retorno[1]);
  const int b = HexDigito(Retorno[2]) * 16 + HexDigito(Retorno[3]);
  return DescricaoRetornoEpson(static_cast<uint8_t>(a), static_cast<uint8_t>(b));
}

}  // namespace vero::fiscal_printer
