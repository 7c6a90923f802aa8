// Banrisul (041): control digits by the rule, the published vectors, the
// free field of the worked example, a title due after the factor restart,
// CNAB 240 and 400 records position by position in both file generations,
// remittances read back through returns built from them, the index's
// return file, and the occurrence and reason tables both ways.

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "boleto/banks/VozuBancoBanrisul.h"
#include "boleto/core/VidoZizave.h"
#include "boleto/core/VozuBanco.h"
#include "boleto/tests/banks/RegistroTeste.h"
#include "boleto/tests/core/IndiceCNAB.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::boleto::teste {
namespace {

using vero::rtl::EncodeDate;
using T = TVozuTipoOcorrencia;
using L = TVozuLayoutRemessa;
using TR = TVozuBanrisul;

// The day the records were written: the test's day, or the next one when
// midnight passed while they were.
::testing::AssertionResult DoDia(const std::string& campo, const char* formato, vero::rtl::TDateTime antes) {
  if (campo == FormatarData(formato, antes) || campo == FormatarData(formato, vero::rtl::Now()))
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << campo << " is not today in " << formato;
}

// The bank's control number: modulo 10 with weights 2, 1 from the right
// (products above 9 less 9), then modulo 11 with weights 2 to 7 over the
// digits and the first digit; a remainder of 1 raises the first digit.
std::string DigitosPelaRegra(const std::string& base) {
  int soma = 0;
  for (size_t i = 0; i < base.size(); ++i) {
    int p = (base[base.size() - 1 - i] - '0') * (i % 2 == 0 ? 2 : 1);
    soma += p > 9 ? p - 9 : p;
  }
  int d1 = (10 - soma % 10) % 10;
  while (true) {
    const std::string s = base + std::to_string(d1);
    int soma11 = 0;
    for (size_t i = 0; i < s.size(); ++i) soma11 += (s[s.size() - 1 - i] - '0') * static_cast<int>(2 + i % 6);
    const int resto = soma11 % 11;
    if (resto == 1) {
      d1 = (d1 + 1) % 10;
      continue;
    }
    return std::to_string(d1) + std::to_string(resto == 0 ? 0 : 11 - resto);
  }
}

class Banrisul : public ::testing::Test {
 protected:
  Banrisul() {
    boleto.Banco()->SetTipoCobranca(TVozuTipoCobranca::cobBanrisul);
    TVozuCedente* c = boleto.Cedente();
    c->Nome = "Cedente de Teste";
    c->SetTipoInscricao(TVozuPessoaCedente::pJuridica);
    c->SetCNPJCPF("11222333000181");
    c->Convenio = "12345";
    c->SetAgencia("1102");
    c->SetConta("900015046");
    c->ContaDigito = "7";
    c->CodigoCedente = "900015046";
  }
  TR& Banco() { return *static_cast<TR*>(boleto.Banco()->BancoClass()); }
  TVozuTitulo* Titulo(const std::string& nossoNumero) {
    TVozuTitulo* t = boleto.CriarTituloNaLista();
    t->SetNossoNumero(nossoNumero);
    t->SetVencimento(EncodeDate(2025, 3, 10));
    t->SetValorDocumento(Currency::FromDouble(150.25));
    return t;
  }
  // Two titles: the first with a fine, the second plain.
  void DoisTitulos() {
    TVozuTitulo* a = Titulo("9274");
    a->NumeroDocumento = "DOC-1";
    a->DataProcessamento = EncodeDate(2025, 3, 1);
    a->DataDocumento = EncodeDate(2025, 3, 1);
    a->PercentualMulta = 2;
    a->DataMulta = EncodeDate(2025, 3, 11);
    TVozuSacado* s = a->Sacado();
    s->Pessoa = TVozuPessoa::pFisica;
    s->CNPJCPF = "123.456.789-09";
    s->NomeSacado = "Ana";
    s->Logradouro = "Rua A";
    s->Numero = "10";
    s->Complemento = "Ap 1";
    s->Bairro = "Centro";
    s->CEP = "90000-000";
    s->Cidade = "Porto Alegre";
    s->UF = "RS";
    TVozuTitulo* b = Titulo("16");
    b->NumeroDocumento = "DOC-2";
    b->SeuNumero = "S2";
    b->EspecieDoc = "NP";
    b->SetVencimento(EncodeDate(2025, 4, 1));
    b->SetValorDocumento(Currency::FromDouble(10));
    b->Sacado()->Pessoa = TVozuPessoa::pJuridica;
    b->Sacado()->NomeSacado = "Bento";
  }
  std::vector<std::string> Remessa(L layout) {
    boleto.LayoutRemessa = layout;
    std::ostringstream saida;
    boleto.DirArqRemessa = ::testing::TempDir();
    boleto.NomeArqRemessa = "banrisul.rem";
    boleto.GerarRemessaStream(1, saida);
    std::vector<std::string> linhas = Linhas(saida.str());
    for (const std::string& l : linhas) EXPECT_EQ(l.size(), layout == L::c240 ? 240u : 400u) << l;
    return linhas;
  }
  TVidoZizave boleto;
};

TEST_F(Banrisul, BancoDoSwitch) {
  EXPECT_NE(dynamic_cast<TR*>(boleto.Banco()->BancoClass()), nullptr);
  EXPECT_EQ(InfoTipoCobranca(TVozuTipoCobranca::cobBanrisul).Classe, "TVozuBanrisul");
  EXPECT_EQ(boleto.Banco()->Numero(), 41);
  EXPECT_EQ(boleto.Banco()->Digito(), 8);
  EXPECT_EQ(boleto.Banco()->Nome(), "Banrisul");
  EXPECT_EQ(boleto.Banco()->TamanhoMaximoNossoNum(), 8);
  EXPECT_EQ(boleto.Banco()->LayoutVersaoArquivo(), 40);
  EXPECT_EQ(boleto.Banco()->LayoutVersaoLote(), 20);
  EXPECT_EQ(Banco().TamanhoConta, 12);
  EXPECT_EQ(Banco().TamanhoCarteira, 1);
  ASSERT_EQ(Banco().OrientacoesBanco.size(), 1u);
  EXPECT_EQ(Banco().OrientacoesBanco[0], "DUD       BANRISUL - 0800 646 1515\r\nOUVIDORIA BANRISUL - 0800 644 2200");
  // No branch digit is needed, and interest codes 0 to 3 are taken.
  boleto.Cedente()->AgenciaDigito.clear();
  EXPECT_NO_THROW(boleto.Banco()->ValidaAgenciaDigito());
  TVozuTitulo* t = Titulo("1");
  EXPECT_NO_THROW(t->SetCodigoMora("0"));
  EXPECT_NO_THROW(t->SetCodigoMora("3"));
  EXPECT_THROW(t->SetCodigoMora("4"), EVidoZizave);
  EXPECT_EQ(boleto.Cedente()->Conta(), "000900015046");
}

TEST_F(Banrisul, DigitosDeControle) {
  EXPECT_EQ(TR::CalcularDigitosControle("00009274"), "22");
  // 6 first, whose modulo-11 remainder is 1: raised to 7.
  EXPECT_EQ(TR::CalcularDigitosControle("00000016"), "78");
  for (int n = 0; n < 30000; n += 7) {
    const std::string base = ZerosEsquerda(n * 3331 % 100000000, 8);
    ASSERT_EQ(TR::CalcularDigitosControle(base), DigitosPelaRegra(base)) << base;
  }
  EXPECT_THROW(TR::CalcularDigitosControle("0000A274"), vero::rtl::Exception);
  TVozuTitulo* t = Titulo("9274");
  EXPECT_EQ(boleto.Banco()->FormataNossoNumero(t), "00009274.22");
}

TEST_F(Banrisul, VetoresPublicados) {
  // The vectors' 13-character beneficiary codes carry the branch: the
  // newer file generation.
  boleto.Banco()->SetLayoutVersaoArquivo(103);
  int vistos = 0;
  for (const auto& v : VetoresDoBanco("041")) {
    ++vistos;
    const std::string id = v["id"];
    const auto& conta = v["account"];
    const auto& e = v["inputs"];
    TVozuCedente* c = boleto.Cedente();
    c->SetAgencia(conta["Agencia"].get<std::string>());
    c->AgenciaDigito = conta["DigitoAgencia"].get<std::string>();
    c->SetConta(conta["Conta"].get<std::string>());
    c->CodigoCedente = v["beneficiario_args"]["codigo"].get<std::string>();
    c->ResponEmissao = TVozuResponEmissao::tbCliEmite;
    TVozuTitulo* t = boleto.CriarTituloNaLista();
    t->SetCarteira(conta["CarteiraPadrao"].get<std::string>());
    t->SetNossoNumero(e["nossoNumero"].get<std::string>());
    const std::string dia = e["anoMesDia"];
    t->SetVencimento(EncodeDate(std::stoi(dia.substr(0, 4)), std::stoi(dia.substr(5, 2)), std::stoi(dia.substr(8, 2))));
    t->SetValorDocumento(Currency::FromDouble(std::stod(e["valorTitulo"].get<std::string>())));
    EXPECT_EQ(Banco().ComporCampoLivre(t), v["campo_livre"]) << id;
    const std::string barras = boleto.Banco()->ComporCodigoBarras(t);
    EXPECT_EQ(barras, v["barcode"]) << id;
    EXPECT_EQ(boleto.Banco()->ComporLinhaDigitavel(barras, t), v["linha_digitavel"]) << id;
    // Printed with a dot where upstream prints a hyphen.
    std::string impresso = e["nossoNumeroFormatado"];
    impresso[8] = '.';
    EXPECT_EQ(boleto.Banco()->FormataNossoNumero(t), impresso) << id;
    EXPECT_EQ(boleto.Banco()->FormataCodigoCedente(t), c->CodigoCedente) << id;
  }
  EXPECT_EQ(vistos, 9);
}

TEST_F(Banrisul, CampoLivreECodigoCedente) {
  TVozuTitulo* t = Titulo("9274");
  boleto.Cedente()->CodigoCedente = "9000150";
  EXPECT_EQ(Banco().ComporCampoLivre(t), "2111029000150000092744028");
  // Issued by the bank: 1 in the first position, digits over it too.
  boleto.Cedente()->ResponEmissao = TVozuResponEmissao::tbBancoEmite;
  EXPECT_EQ(Banco().ComporCampoLivre(t), "11110290001500000927440" + DigitosPelaRegra("11110290001500000927440"));

  struct Caso {
    int versao;
    std::string agenciaDigito, codigo, campo26a32, impresso;
  };
  boleto.Cedente()->ResponEmissao = TVozuResponEmissao::tbCliEmite;
  for (const Caso& c : {
           Caso{40, "", "900015046", "9000150", "1102/9000150-46"},
           Caso{40, "3", "900015046", "9000150", "1102-3/9000150-46"},
           Caso{103, "", "1102900015046", "9000150", "1102900015046"},
           Caso{103, "", "900015046", "9000150", "1102900015046"},
           // The classic generation takes the digits from the left.
           Caso{40, "", "1102900015046", "1102900", "1102/1102900-01"},
       }) {
    boleto.Banco()->SetLayoutVersaoArquivo(c.versao);
    boleto.Cedente()->AgenciaDigito = c.agenciaDigito;
    boleto.Cedente()->CodigoCedente = c.codigo;
    const std::string campo = Banco().ComporCampoLivre(t);
    EXPECT_EQ(campo.substr(6, 7), c.campo26a32) << c.codigo;
    EXPECT_EQ(campo.substr(23), DigitosPelaRegra(campo.substr(0, 23))) << c.codigo;
    EXPECT_EQ(boleto.Banco()->FormataCodigoCedente(t), c.impresso) << c.codigo;
  }
}

TEST_F(Banrisul, CodigoDeBarrasApos2025) {
  boleto.Cedente()->CodigoCedente = "9000150";
  TVozuTitulo* t = Titulo("9274");
  t->SetVencimento(EncodeDate(2025, 3, 1));
  t->SetValorDocumento(Currency::FromDouble(300));
  const std::string barras = boleto.Banco()->ComporCodigoBarras(t);
  ASSERT_EQ(barras.size(), 44u);
  // 2025-02-22 restarts the factor at 1000: a week later is 1007.
  EXPECT_EQ(barras.substr(0, 4), "0419");
  EXPECT_EQ(barras.substr(5, 4), "1007");
  EXPECT_EQ(barras.substr(9, 10), "0000030000");
  EXPECT_EQ(barras.substr(19), "2111029000150000092744028");
  EXPECT_EQ(barras[4], DigitoGeralBarras(barras));
}

TEST_F(Banrisul, Remessa240CampoACampo) {
  DoisTitulos();
  const vero::rtl::TDateTime antes = vero::rtl::Now();
  const std::vector<std::string> r = Remessa(L::c240);
  ASSERT_EQ(r.size(), 9u);  // headers, P Q R, P Q, trailers
  const std::string& h = r[0];
  EXPECT_EQ(Pos(h, 1, 8), "04100000");
  EXPECT_EQ(Pos(h, 9, 17), std::string(9, ' '));
  EXPECT_EQ(Pos(h, 18, 32), "211222333000181");
  EXPECT_EQ(Pos(h, 33, 45), "0000000012345");
  EXPECT_EQ(Pos(h, 46, 58), std::string(7, ' ') + "01102 ");
  EXPECT_EQ(Pos(h, 59, 72), "0009000150467 ");
  EXPECT_EQ(Pos(h, 73, 102), "Cedente de Teste" + std::string(14, ' '));
  EXPECT_EQ(Pos(h, 103, 132), "BANRISUL" + std::string(22, ' '));
  EXPECT_EQ(Pos(h, 133, 143), std::string(10, ' ') + "1");
  EXPECT_TRUE(DoDia(Pos(h, 144, 151), "ddmmyyyy", antes));
  EXPECT_EQ(Pos(h, 158, 171), "00000104000000");
  EXPECT_EQ(Pos(h, 172, 240), std::string(69, ' '));

  const std::string& lh = r[1];
  EXPECT_EQ(Pos(lh, 1, 17), "04100011R0100020 ");
  EXPECT_EQ(Pos(lh, 18, 33), "2011222333000181");
  EXPECT_EQ(Pos(lh, 34, 46), "0000000012345");
  EXPECT_EQ(Pos(lh, 54, 73), "01102 0009000150467 ");
  // The classic generation right-aligns the name.
  EXPECT_EQ(Pos(lh, 74, 103), std::string(14, ' ') + "Cedente de Teste");
  EXPECT_EQ(Pos(lh, 104, 183), std::string(80, ' '));
  EXPECT_EQ(Pos(lh, 184, 191), "00000001");
  EXPECT_TRUE(DoDia(Pos(lh, 192, 199), "ddmmyyyy", antes));
  EXPECT_EQ(Pos(lh, 200, 240), std::string(8, '0') + std::string(33, ' '));

  const std::string& p = r[2];
  EXPECT_EQ(Pos(p, 1, 17), "0410001300001P 01");
  EXPECT_EQ(Pos(p, 18, 37), "01102 0009000150467 ");
  EXPECT_EQ(Pos(p, 38, 47), "0000927422");
  EXPECT_EQ(Pos(p, 48, 57), std::string(10, ' '));
  EXPECT_EQ(Pos(p, 58, 62), "11020");
  EXPECT_EQ(Pos(p, 63, 77), "DOC-1" + std::string(10, ' '));
  EXPECT_EQ(Pos(p, 78, 85), "10032025");
  EXPECT_EQ(Pos(p, 86, 100), "000000000015025");
  EXPECT_EQ(Pos(p, 101, 117), "00000" "0" "02" "N" "01032025");
  EXPECT_EQ(Pos(p, 118, 141), std::string(24, '0'));
  EXPECT_EQ(Pos(p, 142, 165), std::string(24, '0'));
  EXPECT_EQ(Pos(p, 166, 195), std::string(30, '0'));
  EXPECT_EQ(Pos(p, 196, 220), "DOC-1" + std::string(20, ' '));
  EXPECT_EQ(Pos(p, 221, 240), "000" " " "   " "09" "0000000000" " ");

  const std::string& q = r[3];
  EXPECT_EQ(Pos(q, 1, 18), "0410001300002Q 011");
  EXPECT_EQ(Pos(q, 19, 33), "000012345678909");
  EXPECT_EQ(Pos(q, 34, 73), "Ana" + std::string(37, ' '));
  EXPECT_EQ(Pos(q, 74, 113), "Rua A 10 Ap 1" + std::string(27, ' '));
  EXPECT_EQ(Pos(q, 114, 128), "Centro" + std::string(9, ' '));
  EXPECT_EQ(Pos(q, 129, 153), "90000000" "Porto Alegre   " "RS");
  EXPECT_EQ(Pos(q, 154, 169), std::string(16, '0'));
  EXPECT_EQ(Pos(q, 170, 209), std::string(40, ' '));
  EXPECT_EQ(Pos(q, 210, 240), "000" + std::string(28, ' '));

  const std::string& rr = r[4];
  EXPECT_EQ(Pos(rr, 1, 17), "0410001300003R 01");
  EXPECT_EQ(Pos(rr, 18, 65), std::string(48, '0'));
  // Percentage fine: one implied decimal and a 0.
  EXPECT_EQ(Pos(rr, 66, 89), "2" "11032025" "000000000000200");
  EXPECT_EQ(Pos(rr, 90, 179), std::string(90, ' '));
  EXPECT_EQ(Pos(rr, 180, 240), std::string(28, '0') + std::string(33, ' '));

  EXPECT_EQ(Pos(r[5], 1, 17), "0410001300004P 01");
  EXPECT_EQ(Pos(r[5], 38, 47), "0000001678");
  EXPECT_EQ(Pos(r[5], 107, 108), "12");
  EXPECT_EQ(Pos(r[5], 196, 220), "S2" + std::string(23, ' '));
  EXPECT_EQ(Pos(r[6], 1, 18), "0410001300005Q 012");

  EXPECT_EQ(Pos(r[7], 1, 17), "04100015" + std::string(9, ' '));
  EXPECT_EQ(Pos(r[7], 18, 46), "000007" "000002" "00000000000016025");
  EXPECT_EQ(Pos(r[7], 47, 240), std::string(77, '0') + std::string(117, ' '));
  EXPECT_EQ(Pos(r[8], 1, 35), "04199999" + std::string(9, ' ') + "000001" "000009" "000000");
  EXPECT_EQ(Pos(r[8], 36, 240), std::string(205, ' '));
  EXPECT_EQ(Banco().ContadorSegmentoR, 0);
  EXPECT_EQ(Banco().ContadorSegmentoY, 0);
}

TEST_F(Banrisul, Remessa240GeracaoNovaComPIXENotas) {
  boleto.Banco()->SetLayoutVersaoArquivo(103);
  boleto.Banco()->SetLayoutVersaoLote(60);
  boleto.Cedente()->PIX()->Chave = "chave@exemplo.com";
  boleto.Cedente()->Convenio = "AB12";
  DoisTitulos();
  TVozuTitulo* a = boleto.ListadeBoletos()->GetObject(0);
  a->SetCodigoMora("1");
  a->ValorMoraJuros = 100;
  a->DataMoraJuros = EncodeDate(2025, 3, 11);
  a->CaracTitulo = TVozuCaracTitulo::tcDescontada;
  a->ValorMoraJuros = 0;
  for (int i = 1; i <= 3; ++i) {
    TVozuDadosNFe* n = a->CriarNFeNaLista();
    n->NumNFe = "NF" + std::to_string(i);
    n->ValorNFe = Currency::FromDouble(10.5 * i);
    n->EmissaoNFe = EncodeDate(2025, 2, i);
    n->ChaveNFe = std::string(43, '4') + std::to_string(i);
  }
  TVozuTitulo* b = boleto.ListadeBoletos()->GetObject(1);
  b->SetCodigoMora("1");
  b->ValorMoraJuros = 100;
  b->DataMoraJuros = EncodeDate(2025, 4, 2);
  TVozuDadosNFe* n = b->CriarNFeNaLista();
  n->NumNFe = "UNICA";
  n->ValorNFe = Currency::FromDouble(1);
  n->EmissaoNFe = EncodeDate(2025, 3, 1);
  n->ChaveNFe = std::string(44, '5');

  const std::vector<std::string> r = Remessa(L::c240);
  // A: P Q R Y04 Y52; B: P Q Y04 Y52.
  ASSERT_EQ(r.size(), 2u + 5u + 4u + 2u);
  EXPECT_EQ(Pos(r[1], 12, 13), "  ");
  EXPECT_EQ(Pos(r[1], 14, 16), "060");
  EXPECT_EQ(Pos(r[1], 34, 46), "000000000AB12");
  EXPECT_EQ(Pos(r[1], 74, 103), "Cedente de Teste" + std::string(14, ' '));
  EXPECT_EQ(Pos(r[1], 200, 207), std::string(8, ' '));

  const std::string& pa = r[2];
  EXPECT_EQ(Pos(pa, 58, 62), "4112P");
  // A discounted title sends no interest whatever its code.
  EXPECT_EQ(Pos(pa, 118, 141), "3" + std::string(23, '0'));
  EXPECT_EQ(Pos(pa, 221, 223), "300");
  EXPECT_EQ(Pos(pa, 230, 240), "0000603015" "1");
  EXPECT_EQ(Pos(r[4], 1, 17), "0410001300003R 01");
  EXPECT_EQ(Pos(r[4], 180, 240), std::string(20, ' ') + std::string(11, '0') + std::string(5, '0') + " " +
                                   std::string(12, '0') + "  0" + std::string(9, ' '));
  const std::string& y04 = r[5];
  EXPECT_EQ(Pos(y04, 1, 19), "0410001300004Y 0104");
  EXPECT_EQ(Pos(y04, 20, 80), std::string(61, ' '));
  EXPECT_EQ(Pos(y04, 81, 81), "5");
  EXPECT_EQ(Pos(y04, 82, 240), std::string(159, ' '));
  EXPECT_EQ(y04.find("chave"), std::string::npos);
  const std::string& y52 = r[6];
  EXPECT_EQ(Pos(y52, 1, 19), "0410001300005Y 0152");
  EXPECT_EQ(Pos(y52, 20, 34), "NF1" + std::string(12, ' '));
  EXPECT_EQ(Pos(y52, 35, 57), "000000000001050" "01022025");
  EXPECT_EQ(Pos(y52, 58, 101), std::string(43, '4') + "1");
  EXPECT_EQ(Pos(y52, 102, 139), "NF2" + std::string(12, ' ') + "000000000002100" "02022025");
  EXPECT_EQ(Pos(y52, 140, 183), std::string(43, '4') + "2");
  EXPECT_EQ(Pos(y52, 184, 240), std::string(57, ' '));
  EXPECT_EQ(y52.find("NF3"), std::string::npos);

  const std::string& pb = r[7];
  EXPECT_EQ(Pos(pb, 1, 17), "0410001300006P 01");
  EXPECT_EQ(Pos(pb, 58, 62), "1112P");
  EXPECT_EQ(Pos(pb, 118, 141), "1" "02042025" "000000000010000");
  EXPECT_EQ(Pos(pb, 230, 240), "0000805076" "1");
  EXPECT_EQ(Pos(r[10], 1, 19), "0410001300009Y 0152");
  EXPECT_EQ(Pos(r[10], 102, 183), std::string(15, ' ') + std::string(67, '0'));

  // 2 × 3 + 1 R + 4 Y; LayoutVersaoLote 60 ends in 69 zeros.
  EXPECT_EQ(Pos(r[11], 18, 29), "000011" "000002");
  EXPECT_EQ(Pos(r[11], 47, 240), std::string(69, '0') + std::string(125, ' '));
  EXPECT_EQ(Pos(r[12], 24, 29), "000013");
}

TEST_F(Banrisul, Remessa240CodigosDerivados) {
  TVozuTitulo* t = Titulo("1");
  t->NumeroDocumento = "A*****B";
  auto p = [&]() {
    const std::vector<std::string> r = Linhas(boleto.Banco()->MontarDetalheRemessa240(t));
    return r.at(0);
  };
  EXPECT_EQ(Pos(p(), 9, 13), "*****");
  t->SetDataProtesto(t->Vencimento() + 5);
  EXPECT_EQ(Pos(p(), 221, 223), "105");
  t->SetDataProtesto(0);
  EXPECT_EQ(Pos(p(), 221, 223), "000");
  boleto.Banco()->SetLayoutVersaoArquivo(103);
  t->CodigoNegativacao = TVozuCodigoNegativacao::cnNaoProtestar;
  EXPECT_EQ(Pos(p(), 221, 223), "300");
  boleto.Banco()->SetLayoutVersaoArquivo(40);

  t->Instrucao2.clear();
  t->DataBaixa = t->Vencimento() + 30;
  EXPECT_EQ(Pos(p(), 224, 227), "1030");
  EXPECT_EQ(t->Instrucao2, "1");
  t->Instrucao2 = "5";
  try {
    p();
    FAIL() << "Instrucao2 5 accepted";
  } catch (const vero::rtl::Exception& e) {
    EXPECT_STREQ(e.what(), "Código de Baixa/Devolução informado incorretamente!");
  }
  // The blank stored by a first write is taken again.
  t->Instrucao2.clear();
  t->DataBaixa = 0;
  EXPECT_EQ(Pos(p(), 224, 227), "    ");
  EXPECT_EQ(t->Instrucao2, " ");
  EXPECT_EQ(Pos(p(), 224, 227), "    ");

  boleto.Banco()->SetLayoutVersaoArquivo(103);
  t->DataMoraJuros = EncodeDate(2025, 3, 11);
  t->ValorMoraJuros = 100;
  t->SetCodigoMora("2");
  try {
    p();
    FAIL() << "100% interest accepted";
  } catch (const vero::rtl::Exception& e) {
    EXPECT_STREQ(e.what(), "Percentual ValorMoraJuros não pode ser maior que 99,99% !");
  }
  t->SetCodigoMora("1");
  EXPECT_EQ(Pos(p(), 118, 141), "1" "11032025" "000000000010000");
  t->SetCodigoMora("0");
  EXPECT_EQ(Pos(p(), 118, 141), "3" + std::string(23, '0'));

  // Discount with and without a date.
  t->ValorDesconto = Currency::FromDouble(5);
  EXPECT_EQ(Pos(p(), 142, 165), "3" "00000000" "000000000000500");
  t->DataDesconto = EncodeDate(2025, 3, 5);
  EXPECT_EQ(Pos(p(), 142, 165), "1" "05032025" "000000000000500");

  // Movement codes.
  struct Caso {
    T tipo;
    const char* codigo;
  };
  for (const Caso& c : {Caso{T::toRemessaRegistrar, "01"}, Caso{T::toRemessaBaixar, "02"},
                        Caso{T::toRemessaProtestar, "09"}, Caso{T::toRemessaCancelarInstrucaoProtestoBaixa, "18"},
                        Caso{T::toRemessaCancelarInstrucaoProtesto, "19"}, Caso{T::toRemessaAlterarJurosMora, "12"},
                        Caso{T::toRemessaAlterarMulta, "14"}, Caso{T::toRemessaOutrasOcorrencias, "31"},
                        Caso{T::toRemessaSustarProtesto, "01"}}) {
    t->OcorrenciaOriginal()->Tipo = c.tipo;
    for (const std::string& s : Linhas(boleto.Banco()->MontarDetalheRemessa240(t)))
      EXPECT_EQ(Pos(s, 16, 17), c.codigo) << static_cast<int>(c.tipo);
  }
}

TEST_F(Banrisul, AsteriscosDoTituloFicamNaRemessa) {
  DoisTitulos();
  boleto.ListadeBoletos()->GetObject(0)->NumeroDocumento = "*****";
  boleto.ListadeBoletos()->GetObject(1)->Sacado()->NomeSacado = "*****";
  const std::vector<std::string> r = Remessa(L::c240);
  EXPECT_EQ(Pos(r[2], 9, 13), "00001");
  EXPECT_EQ(Pos(r[2], 63, 67), "*****");
  EXPECT_EQ(Pos(r[6], 9, 13), "00005");
  EXPECT_EQ(Pos(r[6], 34, 38), "*****");
}

TEST_F(Banrisul, PrazosAcimaDoCampoSaoRecusados) {
  TVozuTitulo* t = Titulo("1");
  t->NumeroDocumento = "LONGO";
  t->SetDataProtesto(t->Vencimento() + 150);
  EXPECT_THROW(boleto.Banco()->MontarDetalheRemessa240(t), EVidoZizave);
  std::vector<std::string> lista;
  try {
    boleto.Banco()->MontarDetalheRemessa400(t, lista);
    FAIL() << "150 days written in 2 positions";
  } catch (const EVidoZizave& e) {
    EXPECT_NE(std::string(e.what()).find("LONGO"), std::string::npos) << e.what();
  }
  EXPECT_TRUE(lista.empty());
  t->SetDataProtesto(t->Vencimento() + 99);
  boleto.Banco()->MontarDetalheRemessa400(t, lista);
  EXPECT_EQ(Pos(lista.at(0), 370, 371), "99");
}

TEST_F(Banrisul, Remessa400CampoACampo) {
  DoisTitulos();
  TVozuTitulo* a = boleto.ListadeBoletos()->GetObject(0);
  a->ValorMoraJuros = 0.33;
  a->DataMoraJuros = a->Vencimento() + 3;
  a->SeuNumero = "SEU-1";
  a->Mensagem = {"Obrigado pela preferência"};
  a->Instrucao1 = "77";
  a->ValorAbatimento = Currency::FromDouble(1.5);
  TVozuTitulo* b = boleto.ListadeBoletos()->GetObject(1);
  b->SetDataProtesto(b->Vencimento() + 10);
  b->Aceite = TVozuAceiteTitulo::atSim;
  b->OcorrenciaOriginal()->Tipo = T::toRemessaSustarProtesto;
  b->Sacado()->Numero = "5";

  const vero::rtl::TDateTime antes = vero::rtl::Now();
  const std::vector<std::string> r = Remessa(L::c400);
  ASSERT_EQ(r.size(), 4u);
  const std::string& h = r[0];
  EXPECT_EQ(Pos(h, 1, 26), "01REMESSA" + std::string(17, ' '));
  EXPECT_EQ(Pos(h, 27, 39), "1102900015046");
  EXPECT_EQ(Pos(h, 40, 94), std::string(7, ' ') + "CEDENTE DE TESTE" + std::string(14, ' ') + "041BANRISUL" +
                              std::string(7, ' '));
  EXPECT_TRUE(DoDia(Pos(h, 95, 100), "ddmmyy", antes));
  EXPECT_EQ(Pos(h, 101, 400), std::string(294, ' ') + "000001");

  const std::string& d = r[1];
  EXPECT_EQ(Pos(d, 1, 37), "1" + std::string(16, ' ') + "1102900015046" + std::string(7, ' '));
  EXPECT_EQ(Pos(d, 38, 62), "SEU-1" + std::string(20, ' '));
  EXPECT_EQ(Pos(d, 63, 72), "0000927422");
  // The whole record is upper-cased; accented letters stay (the file is
  // written in Windows-1252).
  EXPECT_EQ(Pos(d, 73, 104), "OBRIGADO PELA PREFER\xEANCIA       ");
  EXPECT_EQ(Pos(d, 105, 110), "   101");
  EXPECT_EQ(Pos(d, 111, 126), "DOC-1     100325");
  EXPECT_EQ(Pos(d, 127, 147), "0000000015025" "041" "     ");
  EXPECT_EQ(Pos(d, 148, 156), "08" "N" "010325");
  // No protest or write-off: 23 whatever the first instruction was; a fine
  // brings 18 into the second.
  EXPECT_EQ(Pos(d, 157, 161), "2318" "0");
  EXPECT_EQ(a->Instrucao1, "23");
  EXPECT_EQ(a->CodigoMora(), "0");
  EXPECT_EQ(Pos(d, 162, 173), "000000000033");
  EXPECT_EQ(Pos(d, 174, 205), std::string(32, ' '));
  EXPECT_EQ(Pos(d, 206, 218), "0000000000150");
  EXPECT_EQ(Pos(d, 219, 234), "01" "00012345678909");
  EXPECT_EQ(Pos(d, 235, 274), "ANA" + std::string(37, ' '));
  EXPECT_EQ(Pos(d, 275, 314), "RUA A 10 AP 1" + std::string(27, ' '));
  EXPECT_EQ(Pos(d, 315, 334), std::string(7, ' ') + "020" "03" "90000000");
  EXPECT_EQ(Pos(d, 335, 351), "PORTO ALEGRE   RS");
  EXPECT_EQ(Pos(d, 352, 394), std::string(43, ' '));
  EXPECT_EQ(Pos(d, 395, 400), "000002");

  const std::string& e = r[2];
  EXPECT_EQ(Pos(e, 63, 72), "0000001678");
  EXPECT_EQ(Pos(e, 108, 110), "110");
  EXPECT_EQ(Pos(e, 150, 150), "A");
  EXPECT_EQ(Pos(e, 157, 162), "09  0 ");
  EXPECT_EQ(Pos(e, 219, 220), "02");
  EXPECT_EQ(Pos(e, 322, 334), "   " "00" "00000000");
  EXPECT_EQ(Pos(e, 370, 371), "10");
  // No street: the number still follows its blank.
  EXPECT_EQ(Pos(e, 275, 314), " 5 " + std::string(37, ' '));
  EXPECT_EQ(Pos(e, 395, 400), "000003");

  EXPECT_EQ(Pos(r[3], 1, 40), "9" + std::string(26, ' ') + "0000000016025");
  EXPECT_EQ(Pos(r[3], 41, 400), std::string(354, ' ') + "000004");

  // The next remittance's header starts the total again.
  boleto.ListadeBoletos()->GetObject(0)->SetValorDocumento(Currency::FromDouble(1));
  boleto.ListadeBoletos()->GetObject(1)->SetValorDocumento(Currency::FromDouble(2));
  const std::vector<std::string> s = Remessa(L::c400);
  EXPECT_EQ(Pos(s[3], 28, 40), "0000000000300");
}

TEST_F(Banrisul, Remessa400InstrucaoDeBaixa) {
  TVozuTitulo* t = Titulo("1");
  t->DataBaixa = t->Vencimento() + 20;
  t->PercentualMulta = 2.5;
  t->Instrucao2 = "07";
  std::vector<std::string> lista;
  boleto.Banco()->MontarDetalheRemessa400(t, lista);
  EXPECT_EQ(Pos(lista.at(0), 157, 160), "1507");
  EXPECT_EQ(Pos(lista.at(0), 322, 324), "025");
  EXPECT_EQ(Pos(lista.at(0), 370, 371), "20");
}

// A return of 400 characters per line built at the layout's positions from
// the details of a remittance.
std::string Retorno400De(const std::vector<std::string>& remessa, const std::string& ocorrencia) {
  std::string cabecalho(400, ' ');
  Por(cabecalho, 1, "02RETORNO01COBRANCA");
  Por(cabecalho, 27, "1102900015046");
  Por(cabecalho, 47, "CEDENTE DE TESTE");
  Por(cabecalho, 77, "041BANRISUL");
  Por(cabecalho, 95, "150325");
  Por(cabecalho, 386, "000000042");
  std::string retorno = cabecalho + "\r\n";
  int sequencia = 1;
  for (const std::string& r : remessa) {
    if (r.empty() || r[0] != '1') continue;
    std::string linha(400, ' ');
    Por(linha, 1, "1");
    Por(linha, 38, Pos(r, 38, 62));
    Por(linha, 63, Pos(r, 63, 72));
    Por(linha, 109, ocorrencia + "140325");
    Por(linha, 117, Pos(r, 111, 120));
    Por(linha, 147, Pos(r, 121, 126));
    Por(linha, 153, Pos(r, 127, 139));
    Por(linha, 254, Pos(r, 127, 139));
    Por(linha, 296, "170325");
    Por(linha, 383, "0809  ");
    Por(linha, 395, ZerosEsquerda(++sequencia, 6));
    retorno += linha + "\r\n";
  }
  return retorno + "9" + std::string(393, ' ') + ZerosEsquerda(++sequencia, 6) + "\r\n";
}

TEST_F(Banrisul, Remessa400LidaDeVoltaPorUmRetorno) {
  DoisTitulos();
  const std::vector<std::string> remessa = Remessa(L::c400);
  TVidoZizave lido;
  lido.Banco()->SetTipoCobranca(TVozuTipoCobranca::cobBanrisul);
  lido.Cedente()->SetAgencia("1102");
  lido.Cedente()->CodigoCedente = "900015046";
  std::istringstream entrada(Retorno400De(remessa, "03"));
  lido.LerRetorno(entrada);
  EXPECT_EQ(lido.NumeroArquivo, 42);
  EXPECT_EQ(lido.DataArquivo, EncodeDate(2025, 3, 15));
  EXPECT_EQ(lido.Cedente()->Nome, "CEDENTE DE TESTE");
  EXPECT_EQ(lido.Cedente()->Agencia(), "1102");
  EXPECT_EQ(lido.Cedente()->Conta(), "000900015046");
  EXPECT_TRUE(lido.Cedente()->CNPJCPF().empty());
  ASSERT_EQ(lido.ListadeBoletos()->Count(), 2);
  for (int i = 0; i < 2; ++i) {
    TVozuTitulo* enviado = boleto.ListadeBoletos()->GetObject(i);
    TVozuTitulo* recebido = lido.ListadeBoletos()->GetObject(i);
    // The nosso número comes back with its two control digits.
    EXPECT_EQ(recebido->GetNossoNumero(), vero::foundation::OnlyNumber(boleto.Banco()->FormataNossoNumero(enviado)));
    EXPECT_EQ(recebido->ValorDocumento(), enviado->ValorDocumento());
    EXPECT_EQ(recebido->ValorRecebido, enviado->ValorDocumento());
    EXPECT_EQ(recebido->Vencimento(), enviado->Vencimento());
    EXPECT_EQ(recebido->DataOcorrencia, EncodeDate(2025, 3, 14));
    EXPECT_EQ(recebido->DataCredito, EncodeDate(2025, 3, 17));
    EXPECT_EQ(vero::rtl::Trim(recebido->NumeroDocumento), enviado->NumeroDocumento);
    EXPECT_EQ(recebido->OcorrenciaOriginal()->Tipo, T::toRetornoRegistroRecusado);
    EXPECT_EQ(recebido->MotivoRejeicaoComando, (std::vector<std::string>{"08", "09"}));
    ASSERT_EQ(recebido->DescricaoMotivoRejeicaoComando.size(), 2u);
    EXPECT_EQ(recebido->DescricaoMotivoRejeicaoComando[0], "08-Nosso Número inválido");
    EXPECT_EQ(recebido->DescricaoMotivoRejeicaoComando[1], "09-Nosso Número duplicado");
  }
  EXPECT_EQ(vero::rtl::Trim(lido.ListadeBoletos()->GetObject(1)->SeuNumero), "S2");
  // The read widened the nosso número to 10 for itself only.
  EXPECT_EQ(lido.Banco()->TamanhoMaximoNossoNum(), 8);
  // Written again (a write-off, say), the titles read carry the same
  // number and digits as first sent.
  for (int i = 0; i < 2; ++i) {
    std::vector<std::string> lista;
    lido.Banco()->MontarDetalheRemessa400(lido.ListadeBoletos()->GetObject(i), lista);
    EXPECT_EQ(Pos(lista.at(0), 63, 72), Pos(remessa[static_cast<size_t>(i + 1)], 63, 72));
  }

  // A settlement carries no reasons.
  TVidoZizave liquidado;
  liquidado.Banco()->SetTipoCobranca(TVozuTipoCobranca::cobBanrisul);
  liquidado.LeCedenteRetorno = true;
  std::istringstream outra(Retorno400De(remessa, "06"));
  liquidado.LerRetorno(outra);
  ASSERT_EQ(liquidado.ListadeBoletos()->Count(), 2);
  EXPECT_EQ(liquidado.ListadeBoletos()->GetObject(0)->OcorrenciaOriginal()->Tipo, T::toRetornoLiquidado);
  EXPECT_TRUE(liquidado.ListadeBoletos()->GetObject(0)->MotivoRejeicaoComando.empty());
}

TEST_F(Banrisul, Retorno400Cabecalho) {
  DoisTitulos();
  std::string texto = Retorno400De(Remessa(L::c400), "02");
  // A three-digit branch: branch 110 and account 900015046 from 27-29 and 30-38.
  std::string tres = texto;
  Por(tres, 27, "110900015046 ");
  TVidoZizave lido;
  lido.Banco()->SetTipoCobranca(TVozuTipoCobranca::cobBanrisul);
  lido.Cedente()->SetAgencia("0110");
  lido.Cedente()->CodigoCedente = "900015046";
  std::istringstream entrada(tres);
  ASSERT_NO_THROW(lido.LerRetorno(entrada));
  EXPECT_EQ(lido.Cedente()->Agencia(), "0110");
  EXPECT_EQ(lido.Cedente()->Conta(), "000900015046");
  EXPECT_EQ(lido.ListadeBoletos()->Count(), 2);

  // Another branch with the assignor checked: refused before any title.
  TVidoZizave outro;
  outro.Banco()->SetTipoCobranca(TVozuTipoCobranca::cobBanrisul);
  outro.Cedente()->SetAgencia("2000");
  outro.Cedente()->CodigoCedente = "900015046";
  outro.CriarTituloNaLista();
  std::istringstream segunda(texto);
  try {
    outro.LerRetorno(segunda);
    FAIL() << "another branch accepted";
  } catch (const EVidoZizave& e) {
    EXPECT_STREQ(e.what(), "Agência\\Conta do arquivo inválido");
  }
  EXPECT_EQ(outro.Banco()->TamanhoMaximoNossoNum(), 8);
  EXPECT_EQ(outro.Cedente()->Agencia(), "2000");

  // Another bank's file, handed to the reader directly.
  std::vector<std::string> linhas = Linhas(texto);
  Por(linhas[0], 77, "237");
  boleto.NomeArqRetorno = "x.ret";
  try {
    boleto.Banco()->ProcessarRetorno400(linhas);
    FAIL() << "bank 237 accepted";
  } catch (const EVidoZizave& e) {
    EXPECT_STREQ(e.what(), "\"x.ret\" não é um arquivo de retorno do(a) BANRISUL");
  }
}

TEST_F(Banrisul, RetornosDoIndice) {
  int lidos = 0;
  for (const Linha& l : LerIndice()) {
    if (l.bankCode != "041" || l.remessaRetorno != "retorno") continue;
    ++lidos;
    ASSERT_EQ(l.layout, "400") << l.path;
    TVidoZizave b;
    b.Banco()->SetTipoCobranca(TVozuTipoCobranca::cobBanrisul);
    b.NomeArqRetorno = kCnab + "/" + l.path;
    // The header names an account 0011 and no branch.
    b.Cedente()->CodigoCedente = "0011";
    ASSERT_NO_THROW(b.LerRetorno()) << l.path;
    ASSERT_EQ(b.ListadeBoletos()->Count(), Detalhes(l)) << l.path;
    EXPECT_EQ(b.Cedente()->Nome, "ACME");
    EXPECT_EQ(b.DataArquivo, EncodeDate(2016, 11, 24));
    TVozuTitulo* t = b.ListadeBoletos()->GetObject(0);
    EXPECT_EQ(t->GetNossoNumero(), "0000000001");
    EXPECT_EQ(vero::rtl::Trim(t->NumeroDocumento), "1");
    EXPECT_EQ(vero::rtl::Trim(t->SeuNumero), "1");
    EXPECT_EQ(t->OcorrenciaOriginal()->Tipo, T::toRetornoRegistroConfirmado);
    EXPECT_EQ(t->OcorrenciaOriginal()->Descricao(), "02–Confirmação de entrada");
    EXPECT_EQ(t->DataOcorrencia, EncodeDate(2016, 11, 24));
    EXPECT_EQ(t->Vencimento(), EncodeDate(2016, 11, 24));
    EXPECT_EQ(t->ValorDocumento(), Currency::FromDouble(100));
    EXPECT_EQ(t->ValorRecebido, Currency::FromDouble(100));
    EXPECT_EQ(t->DataCredito, 0);
    EXPECT_TRUE(t->MotivoRejeicaoComando.empty());
  }
  EXPECT_EQ(lidos, 1);
}

// A CNAB 240 return built at the layout's positions from a remittance's P
// segments: T and U per title, a Y with PIX data after the first.
std::string Retorno240De(const std::vector<std::string>& remessa, const std::string& movimento) {
  std::string cabecalho(240, ' ');
  Por(cabecalho, 1, "04100000");
  Por(cabecalho, 18, "2");
  Por(cabecalho, 73, "CEDENTE DE TESTE");
  Por(cabecalho, 143, "21503202512000000007");
  std::string lote(240, ' ');
  Por(lote, 1, "04100011T");
  Por(lote, 19, "011222333000181");
  Por(lote, 34, "0000000012345");
  Por(lote, 54, "01102 0009000150467");
  Por(lote, 200, "16032025");
  std::string retorno = cabecalho + "\r\n" + lote + "\r\n";
  bool primeiro = true;
  for (const std::string& r : remessa) {
    if (r.size() < 14 || r[13] != 'P') continue;
    std::string t(240, ' ');
    Por(t, 1, "04100013");
    Por(t, 14, "T " + movimento);
    Por(t, 38, Pos(r, 38, 47));
    Por(t, 58, "1");
    Por(t, 59, Pos(r, 63, 77));
    Por(t, 74, Pos(r, 78, 100));
    Por(t, 106, Pos(r, 196, 220));
    Por(t, 133, "1" "0000" "12345678909");
    Por(t, 149, "PAGADOR");
    Por(t, 199, "000000000000250");
    Por(t, 214, "0208  A4");
    std::string u(240, '0');
    Por(u, 1, "04100013");
    Por(u, 14, "U " + movimento);
    Por(u, 93, Pos(r, 86, 100));
    Por(u, 138, "1403202517032025");
    Por(u, 154, std::string(87, ' '));
    retorno += t + "\r\n" + u + "\r\n";
    if (primeiro) {
      std::string y(240, ' ');
      Por(y, 1, "04100013");
      Por(y, 14, "Y " + movimento);
      Por(y, 82, "pix.exemplo.com/qr/v2/abc");
      Por(y, 159, "TX123");
      retorno += y + "\r\n";
      primeiro = false;
    }
  }
  return retorno + "04100015" + std::string(232, ' ') + "\r\n" + "04199999" + std::string(232, ' ') + "\r\n";
}

TEST_F(Banrisul, Remessa240LidaDeVoltaPorUmRetorno) {
  boleto.Cedente()->Cidade = "Porto Alegre";
  boleto.Cedente()->CEP = "90000000";
  DoisTitulos();
  const std::vector<std::string> remessa = Remessa(L::c240);
  TVidoZizave lido;
  lido.Banco()->SetTipoCobranca(TVozuTipoCobranca::cobBanrisul);
  lido.Cedente()->Cidade = "Porto Alegre";
  lido.Cedente()->CEP = "90000000";
  lido.Cedente()->SetCNPJCPF("11222333000181");
  lido.Cedente()->SetAgencia("1102");
  lido.Cedente()->SetConta("900015046");
  std::istringstream entrada(Retorno240De(remessa, "06"));
  lido.LerRetorno(entrada);
  EXPECT_EQ(lido.NumeroArquivo, 7);
  EXPECT_EQ(lido.DataArquivo, EncodeDate(2025, 3, 15));
  EXPECT_EQ(lido.DataCreditoLanc, EncodeDate(2025, 3, 16));
  EXPECT_EQ(lido.Cedente()->Nome, "CEDENTE DE TESTE");
  EXPECT_EQ(lido.Cedente()->Convenio, "0000000012345");
  EXPECT_EQ(lido.Cedente()->ContaDigito, "7");
  ASSERT_EQ(lido.ListadeBoletos()->Count(), 2);
  for (int i = 0; i < 2; ++i) {
    TVozuTitulo* enviado = boleto.ListadeBoletos()->GetObject(i);
    TVozuTitulo* recebido = lido.ListadeBoletos()->GetObject(i);
    EXPECT_EQ(recebido->GetNossoNumero(), enviado->GetNossoNumero());
    EXPECT_EQ(recebido->ValorDocumento(), enviado->ValorDocumento());
    EXPECT_EQ(recebido->ValorRecebido, enviado->ValorDocumento());
    EXPECT_EQ(recebido->ValorDespesaCobranca, Currency::FromDouble(2.5));
    EXPECT_EQ(recebido->Vencimento(), enviado->Vencimento());
    EXPECT_EQ(recebido->NumeroDocumento, enviado->NumeroDocumento);
    EXPECT_EQ(recebido->Sacado()->Pessoa, TVozuPessoa::pFisica);
    EXPECT_EQ(recebido->Sacado()->CNPJCPF, "12345678909");
    EXPECT_EQ(recebido->Sacado()->NomeSacado, "PAGADOR");
    EXPECT_EQ(recebido->DataOcorrencia, EncodeDate(2025, 3, 14));
    EXPECT_EQ(recebido->DataCredito, EncodeDate(2025, 3, 17));
    EXPECT_EQ(recebido->OcorrenciaOriginal()->Tipo, T::toRetornoLiquidado);
    EXPECT_EQ(recebido->MotivoRejeicaoComando, (std::vector<std::string>{"02", "08", "A4"}));
    EXPECT_EQ(recebido->DescricaoMotivoRejeicaoComando,
              (std::vector<std::string>{"Por conta (parcial)", "Em Cartório", "00 - Outros Motivos"}));
  }
  EXPECT_EQ(lido.ListadeBoletos()->GetObject(0)->SeuNumero, "DOC-1" + std::string(20, ' '));
  EXPECT_EQ(vero::rtl::Trim(lido.ListadeBoletos()->GetObject(1)->SeuNumero), "S2");
  EXPECT_EQ(lido.ListadeBoletos()->GetObject(0)->GetQrCode()->url, "pix.exemplo.com/qr/v2/abc");
  EXPECT_EQ(lido.ListadeBoletos()->GetObject(0)->GetQrCode()->txId, "TX123");
  EXPECT_TRUE(lido.ListadeBoletos()->GetObject(1)->GetQrCode()->url.empty());

  // "AB" is the code of titles in transit.
  TVidoZizave transito;
  transito.Banco()->SetTipoCobranca(TVozuTipoCobranca::cobBanrisul);
  transito.LeCedenteRetorno = true;
  std::istringstream ab(Retorno240De(remessa, "AB"));
  transito.LerRetorno(ab);
  ASSERT_EQ(transito.ListadeBoletos()->Count(), 2);
  EXPECT_EQ(transito.ListadeBoletos()->GetObject(1)->OcorrenciaOriginal()->Tipo, T::toRetornoEmTransito);
  EXPECT_EQ(transito.ListadeBoletos()->GetObject(1)->OcorrenciaOriginal()->Descricao(),
            "AB – Cobrança a Creditar (em trânsito)*");
}

TEST_F(Banrisul, Retorno240ComFalhas) {
  DoisTitulos();
  const std::vector<std::string> remessa = Remessa(L::c240);
  std::vector<std::string> linhas = Linhas(Retorno240De(remessa, "02"));
  // The second title's due date makes no date: the first stays read.
  Por(linhas[5], 74, "32132025");
  TVidoZizave lido;
  lido.Banco()->SetTipoCobranca(TVozuTipoCobranca::cobBanrisul);
  lido.LeCedenteRetorno = true;
  lido.NomeArqRetorno = "r.ret";
  lido.LayoutRemessa = L::c240;
  try {
    lido.Banco()->ProcessarRetorno240(linhas);
    FAIL() << "bad due date accepted";
  } catch (const EVidoZizave& e) {
    EXPECT_STREQ(e.what(), "Não foi possível realizar a leitura do arquivo de retorno \"r.ret\" do(a) BANRISUL");
  }
  ASSERT_EQ(lido.ListadeBoletos()->Count(), 2);
  EXPECT_EQ(lido.ListadeBoletos()->GetObject(0)->Vencimento(), EncodeDate(2025, 3, 10));
  EXPECT_EQ(lido.Cedente()->Nome, "CEDENTE DE TESTE");

  // Another assignor's branch: the same general message.
  TVidoZizave outro;
  outro.Banco()->SetTipoCobranca(TVozuTipoCobranca::cobBanrisul);
  outro.NomeArqRetorno = "r.ret";
  outro.Cedente()->SetCNPJCPF("11222333000181");
  outro.Cedente()->SetAgencia("9999");
  outro.Cedente()->SetConta("900015046");
  try {
    outro.Banco()->ProcessarRetorno240(Linhas(Retorno240De(remessa, "02")));
    FAIL() << "another branch accepted";
  } catch (const EVidoZizave& e) {
    EXPECT_STREQ(e.what(), "Não foi possível realizar a leitura do arquivo de retorno \"r.ret\" do(a) BANRISUL");
  }
  EXPECT_EQ(outro.ListadeBoletos()->Count(), 0);

  std::vector<std::string> banco = Linhas(Retorno240De(remessa, "02"));
  Por(banco[0], 1, "237");
  try {
    outro.Banco()->ProcessarRetorno240(banco);
    FAIL() << "bank 237 accepted";
  } catch (const EVidoZizave& e) {
    EXPECT_STREQ(e.what(), "\"r.ret\" não é um arquivo de retorno do(a) BANRISUL");
  }
}

TEST_F(Banrisul, Retorno240DeCedentePessoaFisica) {
  DoisTitulos();
  std::vector<std::string> linhas = Linhas(Retorno240De(Remessa(L::c240), "02"));
  Por(linhas[0], 18, "1");
  Por(linhas[1], 19, "000012345678909");
  TVidoZizave lido;
  lido.Banco()->SetTipoCobranca(TVozuTipoCobranca::cobBanrisul);
  lido.LayoutRemessa = L::c240;
  lido.Cedente()->SetTipoInscricao(TVozuPessoaCedente::pFisica);
  lido.Cedente()->SetCNPJCPF("12345678909");
  lido.Cedente()->SetAgencia("1102");
  lido.Cedente()->SetConta("900015046");
  // The CPF is the last 11 of the 14 positions read.
  ASSERT_NO_THROW(lido.Banco()->ProcessarRetorno240(linhas));
  EXPECT_EQ(lido.Cedente()->TipoInscricao(), TVozuPessoaCedente::pFisica);
  EXPECT_EQ(vero::foundation::OnlyNumber(lido.Cedente()->CNPJCPF()), "12345678909");
  EXPECT_EQ(lido.ListadeBoletos()->Count(), 2);
}

TEST_F(Banrisul, OcorrenciasDeRetornoNosDoisSentidos) {
  struct Caso {
    L layout;
    int codigo;
    T tipo;
    std::string texto;
  };
  for (const Caso& c : {
           Caso{L::c240, 2, T::toRetornoRegistroConfirmado, "02–Entrada Confirmada"},
           Caso{L::c400, 2, T::toRetornoRegistroConfirmado, "02–Confirmação de entrada"},
           Caso{L::c240, 6, T::toRetornoLiquidado, "06–Liquidação"},
           Caso{L::c400, 6, T::toRetornoLiquidado, "06-Liquidação Normal"},
           Caso{L::c240, 9, T::toRetornoBaixado, "09–Baixa"},
           Caso{L::c240, 28, T::toRetornoDebitoTarifas, "28–Débito de Tarifas/Custo"},
           Caso{L::c400, 46, T::toRetornoDebitoTarifas, "46-Fornecimento de Formulário Pré-Impresso"},
           Caso{L::c240, 27, T::toRetornoDadosAlterados, "27–Confirmação do Pedido de Alteração de Outros Dados"},
           Caso{L::c400, 16, T::toRetornoDadosAlterados, "16-Alteração de Dados"},
           Caso{L::c400, 7, T::toRetornoLiquidadoParcialmente, "07-Liquidação Parcial"},
           Caso{L::c400, 69, T::toRetornoCancelamentoDadosRateio, "69-Cancelamento dos Dados do Rateio"},
           Caso{L::c240, 23, T::toRetornoEntradaEmCartorio, "23–Remessa a Cartório"},
           Caso{L::c400, 23, T::toRetornoEntradaEmCartorio, "23-Confirmação da Entrada em Cartório"},
           Caso{L::c240, 999, T::toRetornoEmTransito, "AB – Cobrança a Creditar (em trânsito)*"},
           Caso{L::c240, 30, T::toRetornoAlteracaoDadosRejeitados, "30–Alteração de Dados Rejeitada"},
       }) {
    boleto.LayoutRemessa = c.layout;
    TVozuBancoClass* b = boleto.Banco()->BancoClass();
    EXPECT_EQ(b->TipoOcorrenciaDoCodigo(c.codigo), c.tipo) << c.codigo;
    EXPECT_EQ(b->CodigoDoTipoOcorrencia(c.tipo), ZerosEsquerda(c.codigo, 2)) << c.codigo;
    EXPECT_EQ(b->DescricaoTipoOcorrencia(c.tipo), c.texto) << c.codigo;
  }
  // Codes a layout lacks; kinds without a code there write "02".
  boleto.LayoutRemessa = L::c400;
  TVozuBancoClass* b = boleto.Banco()->BancoClass();
  EXPECT_EQ(b->TipoOcorrenciaDoCodigo(9), T::toRetornoOutrasOcorrencias);
  EXPECT_EQ(b->TipoOcorrenciaDoCodigo(11), T::toRetornoOutrasOcorrencias);
  EXPECT_EQ(b->TipoOcorrenciaDoCodigo(99), T::toRetornoOutrasOcorrencias);
  EXPECT_EQ(b->CodigoDoTipoOcorrencia(T::toRetornoOutrasOcorrencias), "02");
  EXPECT_EQ(b->DescricaoTipoOcorrencia(T::toRetornoOutrasOcorrencias), "02–Confirmação de entrada");
  EXPECT_EQ(b->CodigoDoTipoOcorrencia(T::toRetornoEmTransito), "999");
  EXPECT_EQ(b->DescricaoTipoOcorrencia(T::toRetornoEmTransito), "Outras ocorrências");
  EXPECT_EQ(b->CodigoDoTipoOcorrencia(T::toRetornoBaixado), "02");
  boleto.LayoutRemessa = L::c240;
  EXPECT_EQ(b->TipoOcorrenciaDoCodigo(7), T::toRetornoLiquidadoParcialmente);
  EXPECT_EQ(b->CodigoDoTipoOcorrencia(T::toRetornoLiquidadoParcialmente), "02");
  EXPECT_EQ(b->TipoOcorrenciaDoCodigo(46), T::toRetornoOutrasOcorrencias);
  EXPECT_EQ(b->CodigoDoTipoOcorrencia(T::toRetornoOutrasOcorrencias), "02");
  EXPECT_EQ(b->DescricaoTipoOcorrencia(T::toRetornoOutrasOcorrencias), "02–Entrada Confirmada");
  EXPECT_EQ(b->DescricaoTipoOcorrencia(T::toRetornoCobrancaCreditar), "02–Entrada Confirmada");
}

TEST_F(Banrisul, OcorrenciasDeRemessa) {
  struct Caso {
    int codigo;
    T tipo;
  };
  for (L layout : {L::c240, L::c400}) {
    boleto.LayoutRemessa = layout;
    for (const Caso& c : {Caso{2, T::toRemessaBaixar}, Caso{4, T::toRemessaConcederAbatimento},
                          Caso{5, T::toRemessaCancelarAbatimento}, Caso{6, T::toRemessaAlterarVencimento},
                          Caso{9, T::toRemessaProtestar}, Caso{10, T::toRemessaSustarProtesto},
                          Caso{16, T::toRemessaAlterarNumeroDiasProtesto}, Caso{1, T::toRemessaRegistrar},
                          Caso{31, T::toRemessaRegistrar}})
      EXPECT_EQ(boleto.Banco()->BancoClass()->TipoOcorrenciaRemessaDoCodigo(c.codigo), c.tipo) << c.codigo;
  }
  // The CNAB 400 movement codes of the written detail.
  struct Escrito {
    T tipo;
    const char* codigo;
  };
  for (const Escrito& e : {Escrito{T::toRemessaSustarProtesto, "10"}, Escrito{T::toRemessaAlterarNumeroDiasProtesto, "16"},
                           Escrito{T::toRemessaBaixar, "02"}, Escrito{T::toRemessaAlterarMulta, "01"}}) {
    TVozuTitulo* t = Titulo("1");
    t->OcorrenciaOriginal()->Tipo = e.tipo;
    std::vector<std::string> lista;
    boleto.Banco()->MontarDetalheRemessa400(t, lista);
    EXPECT_EQ(Pos(lista.at(0), 109, 110), e.codigo) << static_cast<int>(e.tipo);
  }
}

TEST_F(Banrisul, TextosDosMotivos) {
  struct Caso {
    T tipo;
    std::string codigo, texto;
  };
  TVozuBancoClass* b = boleto.Banco()->BancoClass();
  for (L layout : {L::c240, L::c400}) {
    boleto.LayoutRemessa = layout;
    for (const Caso& c : {
             Caso{T::toRetornoRegistroRecusado, "08", "08-Nosso Número inválido"},
             Caso{T::toRetornoRegistroRecusado, "8", "08-Nosso Número inválido"},
             Caso{T::toRetornoRegistroRecusado, "07", "07 - Outros Motivos"},
             Caso{T::toRetornoRegistroRecusado, "XY", "00 - Outros Motivos"},
             Caso{T::toRetornoInstrucaoRejeitada, "37",
                  "37-Código para protesto inválido - rejeita o título se o campo for diferente de branco,0,1 ou 3"},
             Caso{T::toRetornoAlteracaoDadosRejeitados, "86", "86-Seu número inválido (para retorno de alteração)"},
             Caso{T::toRetornoAlteracaoDadosRejeitados, "63", "63-Entrada de título já cadastrado"},
             Caso{T::toRetornoBaixado, "AA", "Baixa por pagamento"},
             Caso{T::toRetornoBaixado, "00", "00 - Outros Motivos"},
             Caso{T::toRetornoBaixado, "12", "Decurso prazo - cliente"},
             Caso{T::toRetornoDebitoTarifas, "AA", "Tarifa de formulário Pré-Impresso"},
             Caso{T::toRetornoDebitoTarifas, "11", "Reservado"},
             Caso{T::toRetornoLiquidado, "03", "No próprio banco"},
             Caso{T::toRetornoLiquidadoAposBaixaOuNaoRegistro, "08", "Em Cartório"},
             Caso{T::toRetornoRegistroConfirmado, "A4", "Sacado DDA"},
             Caso{T::toRetornoRegistroConfirmado, "08", "08 - Outros Motivos"},
             Caso{T::toRetornoTituloEmSer, "97", "Título em cartório"},
             Caso{T::toRetornoProtestoSustado, "35", "35 - Outros Motivos"},
         })
      EXPECT_EQ(b->DescricaoMotivoRejeicaoTexto(c.tipo, c.codigo), c.texto) << c.codigo;
  }
  // Every code of the rejection list has its own text, led by the code.
  int comTexto = 0;
  for (int n = 0; n < 100; ++n) {
    const std::string codigo = ZerosEsquerda(n, 2);
    const std::string texto = b->DescricaoMotivoRejeicaoTexto(T::toRetornoRegistroRecusado, codigo);
    if (texto == codigo + " - Outros Motivos") continue;
    ++comTexto;
    EXPECT_EQ(texto.substr(0, 3), codigo + "-") << texto;
  }
  EXPECT_EQ(comTexto, 53);
}

}  // namespace
}  // namespace vero::boleto::teste
