// Banco Rendimento (633): the nosso-número digit recomputed from its rule,
// the barcode field by field, the CNAB 400 records position by position,
// the message record and the seven-digit detail number, a return read
// field by field with its rejection reason, the refusals, and the
// occurrence tables both ways.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "boleto/core/VidoZizave.h"
#include "boleto/core/VozuBanco.h"
#include "boleto/tests/banks/RegistroTeste.h"
#include "boleto/tests/banks/ValidadorBoleto.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::boleto::teste {
namespace {

using vero::rtl::EncodeDate;
using T = TVozuTipoOcorrencia;
using L = TVozuLayoutRemessa;

// Weights 2 to 7 from the right; remainder 1 is "P", 0 is "0".
std::string DigitoPelaRegra(const std::string& base) {
  // The sum runs from the last character of base back to the first. For 0100000000123 it is 3 x 2
  // + 2 x 3 + 1 x 4 + 1 x 7 = 23, remainder 1, which gives "P".
  int soma = 0, peso = 2;
  for (auto it = base.rbegin(); it != base.rend(); ++it) {
    soma += (*it - '0') * peso;
    // After weight 7 the cycle starts again at 2, so in a base of thirteen digits the second one
    // gets weight 7 and the first gets weight 2.
    peso = peso == 7 ? 2 : peso + 1;
  }
  // 11 minus the remainder would be 10 for remainder 1 and 11 for remainder 0. Neither fits in one
  // character, so both are answered before the subtraction, which then yields 1 to 9.
  const int resto = soma % 11;
  return resto == 1 ? "P" : resto == 0 ? "0" : std::to_string(11 - resto);
}

// Google Test builds a new fixture object for each test, so what one test changes in the assignor,
// the layout or the title list does not reach the next. The values set here reappear in the
// expected records: code 4455 zero-filled to fourteen, branch 1234 and account 998877 in the
// printed field and the barcode.
class Rendimento : public ::testing::Test {
 protected:
  Rendimento() {
    boleto.Banco()->SetTipoCobranca(TVozuTipoCobranca::cobBancoRendimento);
    TVozuCedente* c = boleto.Cedente();
    c->Nome = "Cedente de Teste";
    c->SetCNPJCPF("12345678000195");
    c->SetAgencia("1234");
    c->AgenciaDigito = "5";
    c->SetConta("998877");
    c->ContaDigito = "1";
    c->CodigoCedente = "4455";
  }
  // The title comes from the shared helper of RegistroTeste.h. Tests that change nothing else see
  // a title due on 2025-03-01 for 300.00, and the expected barcodes rest on those two values.
  TVozuTitulo* Titulo(const std::string& carteira, const std::string& nossoNumero) {
    return TituloTeste(boleto, carteira, nossoNumero);
  }
  // Writes the CNAB 400 remittance of the titles now in the list and returns it split into
  // records. It sets the layout itself, so a test that needs another layout has to call
  // GerarRemessaStream directly, as RecusasDaRemessa does.
  std::vector<std::string> Remessa() {
    std::ostringstream saida;
    boleto.LayoutRemessa = L::c400;
    boleto.DirArqRemessa = ::testing::TempDir();
    boleto.NomeArqRemessa = "rendimento.rem";
    boleto.GerarRemessaStream(12, saida);
    return Linhas(saida.str());
  }
  TVidoZizave boleto;
};

TEST_F(Rendimento, BancoDoSwitch) {
  EXPECT_EQ(boleto.Banco()->Numero(), 633);
  EXPECT_EQ(boleto.Banco()->Digito(), 2);
  EXPECT_EQ(boleto.Banco()->Nome(), "RENDIMENTO");
  EXPECT_EQ(boleto.Banco()->TamanhoMaximoNossoNum(), 11);
  EXPECT_EQ(boleto.Banco()->TamanhoAgencia(), 4);
  EXPECT_EQ(boleto.Banco()->TamanhoConta(), 7);
  EXPECT_EQ(InfoTipoCobranca(TVozuTipoCobranca::cobBancoRendimento).Classe, "TVozuBancoRendimento");
  // A short carteira and a short number are filled with zeros on the left, to two and eleven
  // digits. The digit is taken over those thirteen digits together, so the base handed to
  // DigitoPelaRegra must be filled in the same way.
  TVozuTitulo* t = Titulo("1", "123");
  EXPECT_EQ(t->Carteira(), "01");
  EXPECT_EQ(t->GetNossoNumero(), "00000000123");
  EXPECT_EQ(boleto.Banco()->FormataCodigoCedente(t), "1234-5/0998877-1");
  EXPECT_EQ(boleto.Banco()->FormataNossoNumero(t), "01/00000000123-" + DigitoPelaRegra("0100000000123"));
}

// Compares the bank's digit with the rule written out above for 300 spread-out numbers, and then
// pins one value worked by hand, so that the two implementations cannot agree on a common mistake
// unnoticed.
TEST_F(Rendimento, DigitoPelaRegraComPEZero) {
  bool viuP = false, viuZero = false;
  for (int n = 1; n <= 300; ++n) {
    // The largest product is 300 x 7919 = 2375700, so the numbers have four to seven digits and
    // the zero filling below is used on every pass.
    const std::string numero = std::to_string(n * 7919 % 100000000);
    TVozuTitulo* t = Titulo("09", numero);
    // The number must be filled to eleven digits before the carteira goes in front, because the
    // weight of the carteira digits depends on how many digits stand to their right.
    const std::string esperado = DigitoPelaRegra("09" + std::string(11 - numero.size(), '0') + numero);
    EXPECT_EQ(boleto.Banco()->DigitoNossoNumero(t), esperado) << numero;
    viuP |= esperado == "P";
    viuZero |= esperado == "0";
  }
  // Without this check the loop could pass while no number ever reached remainder 1 or 0, and the
  // two special answers would go untested.
  EXPECT_TRUE(viuP && viuZero);
  // 0900000000001: 1 x 2 + 9 x 7 = 65, remainder 10, digit 1.
  EXPECT_EQ(boleto.Banco()->DigitoNossoNumero(Titulo("09", "1")), "1");
}

TEST_F(Rendimento, CodigoDeBarrasCampoACampo) {
  struct Caso {
    const char* conta;
    const char* contaNoCodigo;
  };
  // The account takes seven digits in the free field. A longer one keeps its last seven, so
  // 12345678 becomes 2345678, and a shorter one is filled with zeros on the left.
  for (const Caso& c : {Caso{"12345678", "2345678"}, Caso{"123", "0000123"}, Caso{"998877", "0998877"}}) {
    boleto.Cedente()->SetConta(c.conta);
    TVozuTitulo* t = Titulo("09", "12345");
    const std::string barras = boleto.Banco()->ComporCodigoBarras(t);
    // An assertion rather than an expectation: the checks below cut the text at fixed offsets, and
    // substr throws when its start lies beyond the end.
    ASSERT_EQ(barras.size(), 44u) << c.conta;
    EXPECT_EQ(barras.substr(0, 4), "6339");
    // The due-date factor went back to 1000 on 2025-02-22, and 2025-03-01 is seven days later,
    // hence 1007. The next ten digits are the amount in cents, 30000 for 300.00.
    EXPECT_EQ(barras.substr(5, 4), "1007");
    EXPECT_EQ(barras.substr(9, 10), "0000030000");
    // The free field fills the last 25 digits: branch (4), carteira (2), number (11), account (7)
    // and a closing zero. The number's own check digit is not part of it.
    EXPECT_EQ(barras.substr(19, 25), std::string("1234") + "09" + "00000012345" + c.contaNoCodigo + "0");
    // Index 4 holds the general check digit, which the test helper works out again from the
    // barcode. The checks around it skip this index.
    EXPECT_EQ(barras[4], DigitoGeralBarras(barras));
    EXPECT_EQ(JulgarBoletos({barras, boleto.Banco()->BancoClass()->ComporLinhaDigitavel(barras, t)}),
              (std::vector<std::string>{"ok", "ok"}))
        << barras;
  }
}

TEST_F(Rendimento, Remessa400PosicaoAPosicao) {
  // Title a sets the optional fields and carries messages, title b changes the species, the
  // characteristic and the movement. Together they give five records: header, detail and message
  // record of a, detail of b, trailer.
  TVozuTitulo* a = Titulo("09", "12345");
  a->SeuNumero = "seu-1";
  a->NumeroDocumento = "doc-1234567";
  a->EspecieDoc = "OU";
  a->DataDocumento = EncodeDate(2025, 2, 1);
  // 1.235 is 123.5 cents and must be written as 124 at positions 161 to 173.
  a->ValorMoraJuros = 1.235;
  a->PercentualMulta = 10;
  // With this flag the 10 is an amount and not a rate. On a title of 200 it equals 5 percent,
  // which agrees with the 50000 expected at 91 to 103 when read with four decimals.
  a->MultaValorFixo = true;
  a->SetValorDocumento(Currency::FromDouble(200));
  a->SetDataProtesto(EncodeDate(2025, 6, 29));
  // The message record carries the second and third lines, eighty positions each. The first line
  // is not in it, and title b, which sets no messages here, gets no such record.
  a->Mensagem = {"primeira", "segunda linha", "terceira"};
  a->Sacado()->Pessoa = TVozuPessoa::pJuridica;
  a->Sacado()->NomeSacado = "Pagador";
  a->Sacado()->CNPJCPF = "11.222.333/0001-81";
  a->Sacado()->CEP = "01310-100";
  a->Sacado()->SacadoAvalista()->NomeAvalista = "Avalista";
  TVozuTitulo* b = Titulo("09", "2");
  b->EspecieDoc = "DMI";
  b->CaracTitulo = TVozuCaracTitulo::tcVinculada;
  b->OcorrenciaOriginal()->Tipo = T::toRemessaAlterarValorTitulo;
  const std::vector<std::string> r = Remessa();
  ASSERT_EQ(r.size(), 5u);
  // The triples are a position counted from 1, a length and the expected text. In the header they
  // join without a gap from 1 to 400, so a shifted field shows up at once.
  ConferePosicoes(r[0], 400,
                  {{1, 26, "01REMESSA01COBRANCA       "},
                   {27, 14, "00000000004455"},
                   {41, 6, Brancos(6)},
                   {47, 30, "CEDENTE DE TESTE              "},
                   {77, 18, "633RENDIMENTO     "},
                   {95, 6, Hoje("ddmmyy")},
                   {101, 294, Brancos(294)},
                   {395, 6, "000001"}},
                  "header");
  // The detail is checked in parts: the list names nothing for 74 to 89, 180 to 218 or 235 to 326.
  // The document number is raised and cut to nine characters plus a blank, the CEP is cut to eight
  // with its dash kept, and the record number takes seven digits from 394, where the other records
  // use six from 395.
  ConferePosicoes(r[1], 400,
                  {{1, 3, "102"},
                   {4, 14, "12345678000195"},
                   {18, 14, "00000000004455"},
                   {32, 31, Brancos(31)},
                   {63, 11, Zeros(11)},
                   {90, 14, "2" + std::string("0000000050000")},
                   {104, 7, "01  101"},
                   {111, 10, "DOC-12345 "},
                   {121, 19, "010325" "0000000020000"},
                   {140, 8, "63300000"},
                   {148, 13, "99N010225" "0000"},
                   {161, 13, "0000000000124"},
                   {174, 6, "000000"},
                   {219, 16, "02" "11222333000181"},
                   {327, 8, "01310-10"},
                   {352, 30, "AVALISTA" + Brancos(22)},
                   {382, 12, Brancos(10) + "12"},
                   {394, 7, "0000002"}},
                  "detalhe");
  ConferePosicoes(r[2], 400,
                  {{1, 2, "20"},
                   {3, 80, "SEGUNDA LINHA" + Brancos(67)},
                   {83, 80, "TERCEIRA" + Brancos(72)},
                   {163, 232, Brancos(232)},
                   {395, 6, "000003"}},
                  "mensagem");
  // Characteristic tcVinculada gives the 2 at position 108 and the changed movement gives 20 after
  // it. The record number is 4 because the message record of title a was counted.
  ConferePosicoes(r[3], 400, {{1, 3, "101"}, {108, 3, "220"}, {148, 2, "DM"}, {394, 7, "0000004"}}, "segundo detalhe");
  ConferePosicoes(r[4], 400, {{1, 394, "9" + Brancos(393)}, {395, 6, "000005"}}, "trailer");
}

TEST_F(Rendimento, RecusasDaRemessa) {
  TVozuTitulo* t = Titulo("09", "1");
  t->CaracTitulo = TVozuCaracTitulo::tcCaucionada;
  EXPECT_THROW(Remessa(), EVidoZizave);
  // The characteristic is put back first, so that the refusal tested next can come only from the
  // layout.
  t->CaracTitulo = TVozuCaracTitulo::tcSimples;
  std::ostringstream saida;
  boleto.LayoutRemessa = L::c240;
  boleto.DirArqRemessa = ::testing::TempDir();
  boleto.NomeArqRemessa = "rendimento240.rem";
  try {
    boleto.GerarRemessaStream(1, saida);
    ADD_FAILURE() << "CNAB 240 aceito";
  } catch (const EVidoZizave& e) {
    EXPECT_STREQ(e.what(), "Remessa CNAB240 não disponível para o RENDIMENTO");
  }
  // The stream must still be empty: the layout is refused before a single record is written.
  EXPECT_EQ(saida.str(), "");
}

// Builds a return header with the bank text left to the caller, so a test can make one of another
// bank. The company code takes 27 to 40 and six blanks put the name at 47; 95 holds the date and
// 109 the file number.
std::string HeaderRetorno(const std::string& banco) {
  std::string h(400, ' ');
  Por(h, 1, "02RETORNO01COBRANCA");
  Por(h, 27, "00000000004455      Empresa Retorno");
  Por(h, 77, banco);
  Por(h, 95, "150325");
  Por(h, 109, "00042");
  return h;
}

TEST_F(Rendimento, Retorno400CampoACampo) {
  std::string d(400, '0');
  Por(d, 1, "102");
  Por(d, 38, "SEU-1" + Brancos(20));
  Por(d, 63, "000012345");
  // One text covers four fields: carteira 9 at 108, occurrence 03 at 109, the occurrence date
  // 160325 at 111 and the document number from 117 to 126.
  Por(d, 108, "903160325DOC-1     ");
  Por(d, 147, "0104250000000020000");
  Por(d, 228, "0000000000100");
  Por(d, 254, "0000000019900");
  Por(d, 267, "0000000000150");
  Por(d, 296, "170325");
  // The eight characters from 378 are the rejection reason. The date that follows them at 386
  // equals the one at 296, so the expected credit date is the same whichever is read.
  Por(d, 378, "00000025170325");
  std::string semTitulo = d;
  // Index 0 is position 1, the record type. With 9 there the line is no detail and must add no
  // title, which is why the count below stays at 1.
  semTitulo[0] = '9';
  const std::vector<std::string> linhas = {HeaderRetorno("633"), d, semTitulo, "9" + Brancos(399)};
  boleto.Banco()->BancoClass()->ProcessarRetorno400(linhas);
  EXPECT_EQ(boleto.NumeroArquivo, 42);
  EXPECT_EQ(boleto.DataArquivo, EncodeDate(2025, 3, 15));
  EXPECT_EQ(boleto.Cedente()->TipoInscricao(), TVozuPessoaCedente::pJuridica);
  ASSERT_EQ(boleto.ListadeBoletos()->Count(), 1);
  TVozuTitulo* t = boleto.ListadeBoletos()->GetObject(0);
  // The return treats its texts differently: this one keeps its 25 positions with the blanks,
  // while the document number below comes back trimmed.
  EXPECT_EQ(t->SeuNumero, "SEU-1" + Brancos(20));
  EXPECT_EQ(t->NumeroDocumento, "DOC-1");
  EXPECT_EQ(t->OcorrenciaOriginal()->Tipo, T::toRetornoRegistroRecusado);
  EXPECT_EQ(t->GetNossoNumero(), "00000012345");
  EXPECT_EQ(t->Carteira(), "09");
  EXPECT_EQ(t->DataOcorrencia, EncodeDate(2025, 3, 16));
  EXPECT_EQ(t->Vencimento(), EncodeDate(2025, 4, 1));
  EXPECT_EQ(t->ValorDocumento(), Currency::FromDouble(200));
  EXPECT_EQ(t->ValorAbatimento, Currency::FromDouble(1));
  EXPECT_EQ(t->ValorRecebido, Currency::FromDouble(199));
  EXPECT_DOUBLE_EQ(t->ValorMoraJuros, 1.5);
  // The reason is stored as the eight characters read, and its text is looked up by the number
  // they form, 25.
  EXPECT_EQ(t->MotivoRejeicaoComando, std::vector<std::string>{"00000025"});
  EXPECT_EQ(t->DescricaoMotivoRejeicaoComando,
            std::vector<std::string>{"25-CNPJ ou CPF do sacado inválido (aceito com restrições)"});
  EXPECT_EQ(t->DataCredito, EncodeDate(2025, 3, 17));
}

TEST_F(Rendimento, RecusasDoRetorno) {
  std::string d(400, '0');
  Por(d, 1, "10212345678000195");
  boleto.NomeArqRetorno = "ret.txt";
  struct Caso {
    std::string header;
    bool leCedente;
    std::string erro;
  };
  std::string outraEmpresa = HeaderRetorno("633");
  Por(outraEmpresa, 27, "00000000009999");
  // The bank is checked even when the assignor is to be taken from the file, and a bank text that
  // is no number, 34X, gets the same message as another bank's number.
  for (const Caso& c : {Caso{HeaderRetorno("341"), false, "ret.txt não é um arquivo de retorno do RENDIMENTO"},
                        Caso{outraEmpresa, false, "Código da Empresa do arquivo inválido."},
                        Caso{HeaderRetorno("34X"), true, "ret.txt não é um arquivo de retorno do RENDIMENTO"}}) {
    boleto.LeCedenteRetorno = c.leCedente;
    try {
      boleto.Banco()->BancoClass()->ProcessarRetorno400({c.header, d, "9"});
      ADD_FAILURE() << c.erro;
    } catch (const std::exception& e) {
      EXPECT_EQ(std::string(e.what()), c.erro);
    }
  }
  // With the assignor read from the file another company is taken.
  boleto.LeCedenteRetorno = true;
  // The header refused above as another company is accepted once LeCedenteRetorno is set. Code and
  // name then come from the header, and the CNPJ from positions 4 to 17 of the detail.
  boleto.Banco()->BancoClass()->ProcessarRetorno400({outraEmpresa, d, "9"});
  EXPECT_EQ(boleto.Cedente()->CodigoCedente, "00000000009999");
  EXPECT_EQ(boleto.Cedente()->Nome, "Empresa Retorno");
  EXPECT_EQ(boleto.Cedente()->CNPJCPF(), "12.345.678/0001-95");
}

TEST_F(Rendimento, TabelasDeOcorrencia) {
  TVozuBancoClass* b = boleto.Banco()->BancoClass();
  struct Caso {
    int codigo;
    T tipo;
    const char* texto;
  };
  // The type is tied to the code and not to the sense of its name: 15 and 16 use types named after
  // other events, yet carry the bank's own texts. Code 7 is known in both directions but has an
  // empty text.
  for (const Caso& c : {Caso{2, T::toRetornoRegistroConfirmado, "02-Entrada Confirmada"},
                        Caso{6, T::toRetornoLiquidado, "06-Liquidacao Normal"},
                        Caso{7, T::toRetornoLiquidadoParcialmente, ""},
                        Caso{15, T::toRetornoLiquidadoEmCartorio, "15-Baixa Rejeitada"},
                        Caso{16, T::toRetornoBaixadoFrancoPagamento, "16-Instrução Rejeitada"},
                        Caso{40, T::toRetornoBaixaPorProtesto, "40-Tarifa de Entrada (debitada na Liquidação) "},
                        Caso{43, T::toRetornoDespesasProtesto, "43-Baixado por ter sido protestado"}}) {
    EXPECT_EQ(b->TipoOcorrenciaDoCodigo(c.codigo), c.tipo) << c.codigo;
    EXPECT_EQ(b->CodigoDoTipoOcorrencia(c.tipo), ZerosEsquerda(c.codigo, 2));
    EXPECT_EQ(b->DescricaoTipoOcorrencia(c.tipo), c.texto);
  }
  // The fallbacks do not mirror each other. An unknown code reads as toRetornoOutrasOcorrencias,
  // but that type is written back as 02 with the text of 02.
  EXPECT_EQ(b->TipoOcorrenciaDoCodigo(99), T::toRetornoOutrasOcorrencias);
  EXPECT_EQ(b->CodigoDoTipoOcorrencia(T::toRetornoOutrasOcorrencias), "02");
  EXPECT_EQ(b->DescricaoTipoOcorrencia(T::toRetornoOutrasOcorrencias), "02-Entrada Confirmada");
  EXPECT_EQ(b->TipoOcorrenciaRemessaDoCodigo(47), T::toRemessaAlterarValorTitulo);
  EXPECT_EQ(b->TipoOcorrenciaRemessaDoCodigo(20), T::toRemessaRegistrar);
  struct Motivo {
    T tipo;
    int codigo;
    const char* texto;
  };
  // The reason text depends on the occurrence as well as the number. A refused entry has a general
  // answer for an unlisted number, 099 - Outros Motivos, while a plain settlement gives an empty
  // text.
  for (const Motivo& m :
       {Motivo{T::toRetornoRegistroRecusado, 3, "03-CEP inválido – Não temos cobrador – Cobrador não Localizado"},
        Motivo{T::toRetornoRegistroRecusado, 99, "099 - Outros Motivos"},
        Motivo{T::toRetornoLiquidadoEmCartorio, 8, "08-Solicitação de baixa para título em float"},
        Motivo{T::toRetornoBaixadoFrancoPagamento, 38,
               "Valor do abatimento não numérico ou maior que a soma do valor do título + permanência + multa"},
        Motivo{T::toRetornoLiquidado, 3, ""}})
    EXPECT_EQ(b->DescricaoMotivoRejeicao(m.tipo, m.codigo), m.texto) << m.codigo;
}

}  // namespace
}  // namespace vero::boleto::teste
