// The Epson frame codec: sum, escapes, command frame, answer parsing and
// the return-code texts. Expected bytes are written out by hand.

#include <gtest/gtest.h>

#include <set>

#include <numeric>
#include <string>

#include "fiscal_printer/base/VozuECFErro.h"
#include "fiscal_printer/drivers/VozuECFEpson.h"
#include "foundation/runtime/DateTime.h"

namespace vero::fiscal_printer::testing {
namespace {

using namespace std::string_literals;

std::string Erro(const std::function<void()>& f) {
  try {
    f();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "";
}

// An answer frame as the printer sends it, summed here independently.
std::string Resposta(uint8_t seq, const std::string& conteudo) {
  std::string f = "\x02"s + static_cast<char>(seq) + conteudo + "\x03";
  unsigned soma = 0;
  for (unsigned char c : f) soma += c;
  char buf[5];
  std::snprintf(buf, sizeof buf, "%04X", soma % 65536);
  return f + buf;
}

TEST(EpsonProtocolo, CheckSumIsTheLow16BitsInUpperHex) {
  const struct {
    std::string dados, soma;
  } casos[] = {
      {"", "0000"},
      {"abc", "0126"},
      {"\x0A\x0B", "0015"},
      {std::string(300, '\xFF'), "2AD4"},  // 76500 = 0x12AD4
  };
  for (const auto& c : casos) EXPECT_EQ(EpsonCheckSum(c.dados), c.soma) << c.dados.size();
}

TEST(EpsonProtocolo, EscapesTheEightFrameBytesOnly) {
  for (int b = 0; b < 256; ++b) {
    const std::string s(1, static_cast<char>(b));
    const bool esc = b == 2 || b == 3 || (b >= 0x1A && b <= 0x1F);
    EXPECT_EQ(InsertEsc(s), esc ? "\x1B"s + s : s) << b;
    EXPECT_EQ(RemoveEsc(InsertEsc("a" + s + "z")), "a" + s + "z") << b;
  }
  EXPECT_EQ(RemoveEsc("\x1B" "A"), "\x1B" "A");  // ESC before plain data stays
  EXPECT_EQ(RemoveEsc("A\x1B"), "A\x1B");        // a trailing ESC stays
  EXPECT_EQ(RemoveEsc("\x1B\x1B\x1B\x1C"), "\x1B\x1C");
}

TEST(EpsonProtocolo, SequenceStartsAt82AndWrapsTo81) {
  TVozuECFEpsonComando c;
  c.SetComando("0905");
  EXPECT_EQ(c.Seq, 0x82);
  c.Seq = 0xFE;
  c.SetComando("0905");
  EXPECT_EQ(c.Seq, 0xFF);
  c.SetComando("0905");
  EXPECT_EQ(c.Seq, 0x81);
  c.SetExtensao("0001");
  EXPECT_EQ(c.Seq, 0x81);  // the extension does not advance it
}

TEST(EpsonProtocolo, CommandFrameByteExact) {
  TVozuECFEpsonComando c;
  c.SetComando("0802");
  c.TimeOut = 9;
  c.AddParamString("A\x1C" "B");  // FS inside a field must not split it
  c.AddParamString("");
  // The code's second byte is STX, so it travels behind ESC too.
  // 2+0x82+8+0x1B+2+0x1C+0+0+0x1C+'A'+0x1B+0x1C+'B'+0x1C+3 = 0x1BA
  EXPECT_EQ(c.FrameEnvio(), "\x02\x82\x08\x1B\x02\x1C\x00\x00\x1C" "A\x1B\x1C" "B\x1C\x03" "01BA"s);

  c.SetComando("1B03");
  EXPECT_EQ(c.Comando(), "\x1B\x1B\x1B\x03");
  EXPECT_TRUE(c.Params.empty());
  EXPECT_EQ(c.TimeOut, 0);
  EXPECT_EQ(c.Extensao(), "\0\0"s);
  c.SetComando(" ab ");  // two characters travel raw
  EXPECT_EQ(c.Comando(), "ab");
}

TEST(EpsonProtocolo, CommandAndExtensionLengthErrors) {
  TVozuECFEpsonComando c;
  for (const char* v : {"", "080", "08020", "0G02"})
    EXPECT_EQ(Erro([&] { c.SetComando(v); }), "Comando Epson deve ter 4 Caracteres em Hexadecimal") << v;
  EXPECT_EQ(Erro([&] { c.SetExtensao("1"); }), "Extensao de Comando Epson deve ter 4 Caracteres em Hexadecimal");
}

TEST(EpsonProtocolo, ParameterTexts) {
  TVozuECFEpsonComando c;
  c.SetComando("0A02");
  c.AddParamDouble(0.125, 2);  // 12.5 rounds to even
  c.AddParamDouble(0.375, 2);  // 37.5 rounds to even
  c.AddParamDouble(-1.5, 0);
  c.AddParamInteger(-7);
  c.AddParamBool(true);
  c.AddParamBool(false);
  const auto t = vero::rtl::EncodeDate(2026, 12, 27) + vero::rtl::EncodeTime(14, 5, 9, 0);
  c.AddParamDateTime(t, 'H');
  c.AddParamDateTime(t, 't');
  c.AddParamDateTime(t, 'D');
  EXPECT_EQ(c.Params, (std::vector<std::string>{"12", "38", "-2", "-7", "S", "N", "140509", "140509", "27122026"}));
  // 3 000 000 000 does not fit the 32-bit field: refused, nothing added.
  EXPECT_THROW(c.AddParamDouble(30000000.0, 2), EVozuECFCMDInvalido);
  EXPECT_EQ(c.Params.size(), 9u);
}

TEST(EpsonProtocolo, AnswerFieldsStatusAndReturnCode) {
  TVozuECFEpsonResposta r;
  r.SetResposta(Resposta(0x83, "\x80\x01\x1C\x06\x02\x1C\x1C\x0A\x17\x1C\x1C" "ab\x1B\x1C" "c\x1C" "x"s));
  EXPECT_EQ(r.Seq, 0x83);
  EXPECT_EQ(r.StatusImpressora, 0x8001);
  EXPECT_EQ(r.StatusFiscal, 0x0602);
  EXPECT_EQ(r.Retorno, "0A17");
  EXPECT_EQ(r.DescRetorno(), "Operação somente permitida após subtotalização.");
  EXPECT_EQ(r.Params, (std::vector<std::string>{"ab\x1C" "c", "x"}));

  r.SetResposta(Resposta(0x84, "\x00\x00\x1C\x00\x00\x1C\x1C\x03\x04"s));
  EXPECT_EQ(r.Retorno, "0304");
  EXPECT_EQ(r.DescRetorno(), "Falta de papel.");
  EXPECT_TRUE(r.Params.empty());

  r.SetResposta("");
  EXPECT_EQ(r.Retorno, "");
  EXPECT_EQ(r.DescRetorno(), "");
  EXPECT_EQ(r.Seq, 0);
}

TEST(EpsonProtocolo, MalformedAnswers) {
  const std::string boa = Resposta(0x82, "\x00\x00\x1C\x00\x00\x1C\x1C\x00\x00"s);
  std::string somaErrada = boa;
  somaErrada.back() = somaErrada.back() == '0' ? '1' : '0';
  const struct {
    std::string resposta, erro;
  } casos[] = {
      {"x" + boa.substr(1), "Resposta inválida. Não inicia com STX (02)"},
      {boa.substr(0, boa.size() - 1), "Resposta inválida. Não finaliza com ETX (03)"},
      {somaErrada, "Resposta inválida. CheckSum da Resposta não está correto."},
      {Resposta(0x82, ""), "Resposta Incompleta"},  // exactly 7 bytes
      {Resposta(0x82, "\x00\x00\x1C\x00\x00\x1C"s), "Resposta Incompleta"},
      {Resposta(0x82, "\x00\x1C\x00\x00\x1C\x1C\x00\x00"s),
       "Resposta Inválida. Erro ao calcular Status da Impressora\r\n"},
      {Resposta(0x82, "\x00\x00\x1C\x00\x1C\x1C\x00\x00"s), "Resposta Inválida. Erro ao calcular Status Fiscal\r\n"},
      {Resposta(0x82, "\x00\x00\x1C\x00\x00\x1C\x1C\x00"s), "Resposta Inválida. Erro ao calcular Cod.Retorno\r\n"},
  };
  for (const auto& c : casos) {
    TVozuECFEpsonResposta r;
    const std::string e = Erro([&] { r.SetResposta(c.resposta); });
    EXPECT_EQ(e.substr(0, c.erro.size()), c.erro) << e;
    EXPECT_FALSE(e.empty());
  }
  TVozuECFEpsonResposta semConferir;
  semConferir.ConfereCheckSum = false;
  semConferir.SetResposta(somaErrada);
  EXPECT_EQ(semConferir.Retorno, "0000");
}

TEST(EpsonRetorno, TextsOfTheTable) {
  const struct {
    uint8_t b1, b2;
    std::string texto;
  } casos[] = {
      {0x00, 0x00, ""},
      {0x00, 0x01, "Erro interno."},
      {0x01, 0x03, ""},
      {0x01, 0x09, "Exceço de intervenções."},
      {0x03, 0x04, "Falta de papel."},
      {0x03, 0x05, "Pouco papel disponível."},
      {0x05, 0x06, ""},
      {0x09, 0x08, "Meio de pagamento não encontrado."},
      {0x0E, 0x0B, "Meio de pagamento não encontrado."},
      {0x09, 0x14, "Leitura da Memória Fiscal – intervalo CRZ inválido."},
      {0x09, 0x15, "Leitura da Memória Fiscal – intervalo de data inválido."},
      {0x0A, 0x02, "Operação não permitida após registro de pagamentos.s"},
      {0x0B, 0x01, ""},
      {0x12, 0x07, "Número máximo de autenticações já impresso."},
      {0x13, 0x01, ""},
      {0xFF, 0xFF, "Erro desconhecido."},
      {0xFF, 0x01, ""},
      {0xFE, 0xFF, ""},
  };
  for (const auto& c : casos) EXPECT_EQ(DescricaoRetornoEpson(c.b1, c.b2), c.texto) << int(c.b1) << "/" << int(c.b2);
}

TEST(EpsonRetorno, ExactlyTheListedPairsHaveATextAndAllOthersPass) {
  // Per class, the detail bytes that carry a text, in hexadecimal.
  const std::pair<int, std::string> listados[] = {
      {0x00, "010203"},
      {0x01, "010206070809"},
      {0x02, "0102030405060708090A0B0C0D0E0F10111213141516"},
      {0x03, "0102030405060708090A0B0C0E"},
      {0x04, "0102"},
      {0x05, "010203040508090C0D0E0F10131415161718191A1B1C1D1E1F2021"},
      {0x06, "010506070809"},
      {0x07, "01020304"},
      {0x08, "0102030405060708090A0B0C0D0E0F"},
      {0x09, "0102030405060708090C0F101112131415"},
      {0x0A, "0102030405060708090A0B0C0E0F1112131415161718191A1B1C1D1E1F202122232425262728292A2B"},
      {0x0E, "0102030405060708090A0B0C0D0E0F101112131415161718191A1B1C1D1E"},
      {0x12, "01020304050607"},
      {0xFF, "FF"},
  };
  std::set<int> comTexto;
  for (const auto& [classe, detalhes] : listados)
    for (size_t i = 0; i < detalhes.size(); i += 2) comTexto.insert(classe * 256 + std::stoi(detalhes.substr(i, 2), nullptr, 16));
  ASSERT_EQ(comTexto.size(), 194u);
  for (int par = 0; par < 65536; ++par)
    EXPECT_EQ(!DescricaoRetornoEpson(static_cast<uint8_t>(par >> 8), static_cast<uint8_t>(par & 0xFF)).empty(),
              comTexto.count(par) == 1)
        << std::hex << par;
}

}  // namespace
}  // namespace vero::fiscal_printer::testing
