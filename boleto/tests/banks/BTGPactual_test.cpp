// BTG Pactual (208): the nosso-número digit ("P" for remainder 1), the free
// field and barcode judged by the independent validator, the printed fields,
// the refused CNAB 400 both ways, the CNAB 240 remittance at its positions,
// the published CNAB 240 return and the occurrence and reason tables.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "boleto/banks/VozuBancoBTGPactual.h"
#include "boleto/core/VidoZizave.h"
#include "boleto/core/VozuBanco.h"
#include "boleto/tests/banks/RegistroTeste.h"
#include "boleto/tests/banks/ValidadorBoleto.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::boleto::teste {
namespace {

using L = TVozuLayoutRemessa;
using TB = TVozuBancoBTGPactual;
using O = TVozuTipoOcorrencia;
using vero::rtl::EncodeDate;
using vero::foundation::PadRight;
namespace fs = std::filesystem;

class BTGPactual : public ::testing::Test {
 protected:
  BTGPactual() {
    boleto.Banco()->SetTipoCobranca(TVozuTipoCobranca::cobBTGPactual);
    TVozuCedente* c = boleto.Cedente();
    c->Nome = "Cedente de Teste";
    c->SetCNPJCPF("12345678000195");
    c->SetAgencia("1234");
    c->SetConta("1234567");
    c->CodigoCedente = "998877";
  }
  TB& Banco() { return *static_cast<TB*>(boleto.Banco()->BancoClass()); }
  TVozuTitulo* Titulo(const std::string& carteira, const std::string& nossoNumero) {
    return TituloTeste(boleto, carteira, nossoNumero);
  }
  TVidoZizave boleto;
};

TEST_F(BTGPactual, BancoDoSwitch) {
  EXPECT_EQ(boleto.Banco()->Numero(), 208);
  EXPECT_EQ(boleto.Banco()->Digito(), 1);
  EXPECT_EQ(boleto.Banco()->Nome(), "BTG Pactual");
  EXPECT_EQ(boleto.Banco()->TamanhoMaximoNossoNum(), 11);
  EXPECT_EQ(boleto.Banco()->TamanhoAgencia(), 4);
  EXPECT_EQ(boleto.Banco()->TamanhoConta(), 7);
  EXPECT_EQ(Banco().DensidadeGravacao, "01600");
  EXPECT_EQ(Banco().LayoutVersaoArquivo, 103);
  EXPECT_EQ(Banco().LayoutVersaoLote, 60);
  EXPECT_NE(dynamic_cast<TB*>(boleto.Banco()->BancoClass()), nullptr);
  EXPECT_EQ(InfoTipoCobranca(TVozuTipoCobranca::cobBTGPactual).Classe, "TVozuBancoBTGPactual");
  EXPECT_EQ(boleto.Banco()->FormataCodigoCedente(nullptr), "1234/998877");
}

TEST_F(BTGPactual, DigitoDoNossoNumero) {
  // Carteira and number, weights 2 to 7 from the right, modulo 11;
  // remainder 1 prints "P", remainder 0 gives "0".
  struct Caso {
    const char* carteira;
    const char* nosso;
    const char* digito;
  };
  for (const Caso& c : {Caso{"01", "00000000001", "2"}, Caso{"01", "00000000002", "0"},
                        Caso{"01", "00000000003", "9"}, Caso{"01", "00000000007", "1"},
                        Caso{"01", "00000000008", "P"}, Caso{"05", "12345678901", "6"}}) {
    TVozuTitulo* t = Titulo(c.carteira, c.nosso);
    EXPECT_EQ(boleto.Banco()->DigitoNossoNumero(t), c.digito) << c.nosso;
    EXPECT_EQ(boleto.Banco()->FormataNossoNumero(t),
              std::string("0") + c.carteira + "/" + c.nosso + "-" + c.digito)
        << c.nosso;
  }
  // A short number is zero-filled to eleven before the digit.
  EXPECT_EQ(boleto.Banco()->FormataNossoNumero(Titulo("1", "8")), "001/00000000008-P");
}

TEST_F(BTGPactual, CampoLivreECodigoDeBarras) {
  TVozuTitulo* t = Titulo("05", "12345678901");
  EXPECT_EQ(Banco().ComporCampoLivre(t), "1234051234567890112345670");
  const std::string barras = boleto.Banco()->ComporCodigoBarras(t);
  ASSERT_EQ(barras.size(), 44u);
  EXPECT_EQ(barras.substr(0, 4), "2089");
  // 2025-03-01 is 7 days into the restarted factor.
  EXPECT_EQ(barras.substr(5, 4), "1007");
  EXPECT_EQ(barras.substr(9, 10), "0000030000");
  EXPECT_EQ(barras.substr(19), "1234051234567890112345670");
  EXPECT_EQ(barras[4], DigitoGeralBarras(barras));
  // Only the last seven characters of a longer account go in.
  boleto.Cedente()->SetConta("0099123456");
  EXPECT_EQ(Banco().ComporCampoLivre(t).substr(17), "91234560");

  boleto.Cedente()->SetConta("1234567");
  const std::string linha = boleto.Banco()->ComporLinhaDigitavel(barras, t);
  std::string errada = barras;
  errada[20] = errada[20] == '9' ? '8' : static_cast<char>(errada[20] + 1);
  const std::vector<std::string> juizo = JulgarBoletos({barras, linha, errada});
  ASSERT_EQ(juizo.size(), 3u);
  EXPECT_EQ(juizo[0], "ok") << barras;
  EXPECT_EQ(juizo[1], "ok") << linha;
  EXPECT_EQ(juizo[2], "falha") << errada;
}

TEST_F(BTGPactual, Cnab400RecusadoNosDoisSentidos) {
  Titulo("01", "1");
  const fs::path pasta = fs::temp_directory_path() / ("vero-btg-400-" + std::to_string(::getpid()));
  fs::remove_all(pasta);
  fs::create_directories(pasta);
  boleto.DirArqRemessa = pasta.string();
  boleto.LayoutRemessa = L::c400;
  try {
    boleto.GerarRemessa(1);
    ADD_FAILURE() << "a CNAB 400 remittance was written";
  } catch (const std::exception& e) {
    EXPECT_STREQ(e.what(), "Não permitido para o layout CNAB400 deste banco.");
  }
  EXPECT_TRUE(fs::is_empty(pasta));
  try {
    Banco().ProcessarRetorno400({std::string(400, '0')});
    ADD_FAILURE() << "a CNAB 400 return was read";
  } catch (const std::exception& e) {
    EXPECT_STREQ(e.what(), "Não permitido para o layout CNAB400 deste banco.");
  }
  fs::remove_all(pasta);
}

// A remittance of the titles as its records, the file's CR LF removed.
std::vector<std::string> Gerar(TVidoZizave& boleto) {
  boleto.LayoutRemessa = L::c240;
  boleto.NomeArqRemessa = "btg.rem";
  std::ostringstream saida;
  boleto.GerarRemessaStream(7, saida);
  return Linhas(saida.str());
}

TVozuTitulo* TituloRemessa(TVidoZizave& boleto, const std::string& nosso, int64_t centavos) {
  TVozuTitulo* t = TituloTeste(boleto, "01", nosso);
  t->NumeroDocumento = "DOC" + nosso;
  t->SetVencimento(EncodeDate(2025, 3, 10));
  t->DataDocumento = EncodeDate(2025, 2, 20);
  t->SetValorDocumento(Currency::FromRaw(centavos * 100));
  TVozuSacado* s = t->Sacado();
  s->Pessoa = TVozuPessoa::pFisica;
  s->CNPJCPF = "123.456.789-09";
  s->NomeSacado = "Maria Souza";
  s->Logradouro = "Rua A";
  s->Numero = "12";
  s->Bairro = "Centro";
  s->CEP = "29000-123";
  s->Cidade = "Vitoria";
  s->UF = "ES";
  return t;
}

TEST_F(BTGPactual, RemessaDeUmTituloSemMultaNemMensagem) {
  boleto.Cedente()->Convenio = "CONV1";
  boleto.Cedente()->AgenciaDigito = "7";
  boleto.Cedente()->ContaDigito = "8";
  TituloRemessa(boleto, "123", 1000);
  const std::vector<std::string> r = Gerar(boleto);
  ASSERT_EQ(r.size(), 6u);
  for (const std::string& l : r) EXPECT_EQ(l.size(), 240u) << l;
  const std::string& h = r[0];
  EXPECT_EQ(Pos(h, 1, 17), "20800000" + std::string(9, ' '));
  EXPECT_EQ(Pos(h, 18, 32), "212345678000195");
  EXPECT_EQ(Pos(h, 33, 52), "CONV1" + std::string(15, ' '));
  EXPECT_EQ(Pos(h, 53, 72), "01234" "7" "000001234567" "8" " ");
  EXPECT_EQ(Pos(h, 73, 102), PadRight("Cedente de Teste", 30));
  EXPECT_EQ(Pos(h, 103, 143), PadRight("BANCO BTG PACTUAL S.A.", 30) + std::string(10, ' ') + "1");
  EXPECT_EQ(Pos(h, 144, 151), FormatarData("ddmmyyyy", vero::rtl::Now()));
  EXPECT_EQ(Pos(h, 158, 171), "000007" "103" "01600");
  EXPECT_EQ(Pos(h, 172, 240), std::string(69, ' '));
  const std::string& lote = r[1];
  EXPECT_EQ(Pos(lote, 1, 18), "20800011R01  060 2");
  EXPECT_EQ(Pos(lote, 19, 33), "012345678000195");
  EXPECT_EQ(Pos(lote, 54, 73), "01234" "7" "000001234567" "8" " ");
  EXPECT_EQ(Pos(lote, 184, 191), "00000000");
  EXPECT_EQ(Pos(lote, 200, 207), "00000000");
  const std::string& p = r[2];
  EXPECT_EQ(Pos(p, 1, 17), "2080001300001P 01");
  EXPECT_EQ(Pos(p, 18, 37), "01234" " " "000001234567" "8" " ");
  EXPECT_EQ(Pos(p, 38, 62), PadRight("00000000123", 20) + "12122");
  EXPECT_EQ(Pos(p, 63, 100), PadRight("DOC123", 15) + "10032025" + "000000000001000");
  // A title is a trade bill (DM) unless told otherwise.
  EXPECT_EQ(Pos(p, 101, 118), "00000" " " "02" "N" "20022025" "3");
  EXPECT_EQ(Pos(p, 119, 150), "00000000" + std::string(15, '0') + "0" "00000000");
  EXPECT_EQ(Pos(p, 196, 240), PadRight("DOC123", 25) + "3" "00" "2" "000" "09" + std::string(10, '0') + " ");
  const std::string& q = r[3];
  EXPECT_EQ(Pos(q, 1, 33), "2080001300002Q 011000012345678909");
  EXPECT_EQ(Pos(q, 74, 113), PadRight("Rua A, 12", 40));
  EXPECT_EQ(Pos(q, 129, 136), "29000123");
  EXPECT_EQ(Pos(q, 154, 169), "0" + std::string(15, '0'));
  EXPECT_EQ(Pos(q, 210, 240), std::string(23, '0') + std::string(8, ' '));
  EXPECT_EQ(Pos(r[4], 1, 29), "20800015" + std::string(9, ' ') + "000004" "000000");
  EXPECT_EQ(Pos(r[4], 30, 46), "00000000000001000");
  EXPECT_EQ(Pos(r[5], 1, 35), "20899999" + std::string(9, ' ') + "000001" "000006" "000000");
}

TEST_F(BTGPactual, SegmentosREMensagens) {
  TVozuTitulo* multa = TituloRemessa(boleto, "1", 1000);
  multa->PercentualMulta = 2.0;
  multa->DataMulta = EncodeDate(2025, 3, 11);
  multa->Mensagem = {"Linha um"};
  TVozuTitulo* cinco = TituloRemessa(boleto, "2", 2055);
  cinco->Mensagem = {"L1", "L2", "L3", "L4", "L5"};
  const std::vector<std::string> r = Gerar(boleto);
  // P Q R, then P Q R S, numbered 1 to 7.
  ASSERT_EQ(r.size(), 11u);
  const char* segmentos = "PQRPQRS";
  for (int i = 0; i < 7; ++i) EXPECT_EQ(Pos(r[2 + i], 9, 14), "0000" + std::to_string(i + 1) + segmentos[i]);
  const std::string& r1 = r[4];
  EXPECT_EQ(Pos(r1, 18, 65), "0" + std::string(23, '0') + "0" + std::string(23, '0'));
  EXPECT_EQ(Pos(r1, 66, 99), "2" "11032025" "000000000000200" + std::string(10, ' '));
  EXPECT_EQ(Pos(r1, 100, 179), PadRight("Linha um", 80));
  EXPECT_EQ(Pos(r1, 180, 240), std::string(20, ' ') + std::string(16, '0') + " " + std::string(12, '0') + "  0" +
                                   std::string(9, ' '));
  const std::string& r2 = r[7];
  EXPECT_EQ(Pos(r2, 66, 89), "0" "00000000" + std::string(15, '0'));
  EXPECT_EQ(Pos(r2, 100, 179), PadRight("L1", 40) + PadRight("L2", 40));
  const std::string& s = r[8];
  EXPECT_EQ(Pos(s, 1, 18), "2080001300007S 012");
  EXPECT_EQ(Pos(s, 19, 138), PadRight("L3", 40) + PadRight("L4", 40) + PadRight("L5", 40));
  EXPECT_EQ(Pos(s, 139, 240), std::string(102, ' '));
  // Batch total 10.00 + 20.55; records 7 + 2 and 7 + 4.
  EXPECT_EQ(Pos(r[9], 18, 46), "000009" "000000" "00000000000003055");
  EXPECT_EQ(Pos(r[10], 18, 29), "000001" "000011");
  // The counters start over for the next remittance.
  EXPECT_EQ(Banco().QtdeDetalhesLote, 0);
  EXPECT_EQ(Banco().ValorTotalLote, 0.0);
}

TEST_F(BTGPactual, CodigosDoSegmentoP) {
  struct Caso {
    const char* nome;
    std::function<void(TVozuTitulo*)> preparar;
    int de, ate;
    const char* esperado;
  };
  const vero::rtl::TDateTime venc = EncodeDate(2025, 3, 10);
  const Caso casos[] = {
      {"espécie em minúsculas", [](TVozuTitulo* t) { t->EspecieDoc = "dm"; }, 107, 108, "02"},
      {"espécie BDA", [](TVozuTitulo* t) { t->EspecieDoc = "BDA"; }, 107, 108, "33"},
      {"espécie fora da lista", [](TVozuTitulo* t) { t->EspecieDoc = "XYZ"; }, 107, 108, "99"},
      {"protesto 10 dias depois", [venc](TVozuTitulo* t) { t->SetDataProtesto(venc + 10); }, 221, 223, "110"},
      {"protesto no vencimento", [venc](TVozuTitulo* t) { t->SetDataProtesto(venc); }, 221, 223, "300"},
      {"baixa e limite", [venc](TVozuTitulo* t) {
         t->DataBaixa = venc + 30;
         t->DataLimitePagto = venc + 60;
       }, 224, 227, "1060"},
      {"baixa pedida", [venc](TVozuTitulo* t) {
         t->OcorrenciaOriginal()->Tipo = O::toRemessaBaixar;
         t->DataBaixa = venc + 30;
       }, 16, 17, "02"},
      {"dias de baixa fora do registro", [venc](TVozuTitulo* t) {
         t->OcorrenciaOriginal()->Tipo = O::toRemessaBaixar;
         t->DataBaixa = venc + 30;
       }, 224, 227, "1000"},
      {"sustar protesto", [](TVozuTitulo* t) { t->OcorrenciaOriginal()->Tipo = O::toRemessaSustarProtesto; }, 16, 17,
       "11"},
      {"desconto concedido", [](TVozuTitulo* t) { t->OcorrenciaOriginal()->Tipo = O::toRemessaConcederDesconto; }, 16,
       17, "07"},
      {"juros com data", [venc](TVozuTitulo* t) {
         t->ValorMoraJuros = 0.125;
         t->DataMoraJuros = venc + 1;
       }, 118, 141, "1" "11032025" "000000000000012"},
      {"desconto com data percentual", [venc](TVozuTitulo* t) {
         t->ValorDesconto = Currency::FromRaw(50000);
         t->DataDesconto = venc - 5;
         t->TipoDesconto = static_cast<TVozuTipoDesconto>(2);
       }, 142, 165, "2" "05032025" "000000000000500"},
      {"desconto sem data", [](TVozuTitulo* t) { t->ValorDesconto = Currency::FromRaw(50000); }, 142, 150,
       "3" "00000000"},
      {"aceite", [](TVozuTitulo* t) { t->Aceite = TVozuAceiteTitulo::atSim; }, 109, 109, "A"},
      {"sem seu número usa o documento", [](TVozuTitulo* t) { t->SeuNumero = "SEU9"; }, 196, 200, "SEU9 "},
      {"vendor, emissão pelo banco", [this](TVozuTitulo* t) {
         t->CaracTitulo = TVozuCaracTitulo::tcVendor;
         boleto.Cedente()->ResponEmissao = TVozuResponEmissao::tbBancoEmite;
         boleto.Cedente()->TipoCarteira = TVozuTipoCarteira::tctRegistrada;
       }, 58, 62, "51112"},
  };
  for (const Caso& c : casos) {
    boleto.ListadeBoletos()->Clear();
    boleto.Cedente()->ResponEmissao = TVozuResponEmissao::tbCliEmite;
    boleto.Cedente()->TipoCarteira = TVozuTipoCarteira::tctSimples;
    c.preparar(TituloRemessa(boleto, "5", 1000));
    const std::vector<std::string> r = Gerar(boleto);
    ASSERT_GE(r.size(), 3u) << c.nome;
    EXPECT_EQ(Pos(r[2], c.de, c.ate), c.esperado) << c.nome;
  }
}

TEST_F(BTGPactual, AvalistaNoSegmentoQ) {
  TVozuTitulo* t = TituloRemessa(boleto, "5", 1000);
  TVozuSacadoAvalista* a = t->Sacado()->SacadoAvalista();
  a->CNPJCPF = "12345678901";
  a->Pessoa = TVozuPessoa::pFisica;
  a->NomeAvalista = "Avalista";
  const std::vector<std::string> r = Gerar(boleto);
  EXPECT_EQ(Pos(r[3], 154, 209), "1" "123456789010000" + PadRight("Avalista", 40));
}

// The published return of two titles: an entry confirmed and a settlement.
const std::string kRetornoBTG = "cnab/eduardokum+laravel-boleto/exemplos/arquivos/btg.ret";

TEST(BTGPactualRetorno, ArquivoPublicadoTrocaOBancoELeOsTitulos) {
  TVidoZizave boleto;
  boleto.Banco()->SetTipoCobranca(TVozuTipoCobranca::cobBradesco);
  boleto.LeCedenteRetorno = true;
  boleto.NomeArqRetorno = std::string(VERO_TESTDATA_DIR) + "/" + kRetornoBTG;
  boleto.LerRetorno();
  EXPECT_EQ(boleto.Banco()->TipoCobranca(), TVozuTipoCobranca::cobBTGPactual);
  ASSERT_EQ(boleto.ListadeBoletos()->Count(), 2);
  EXPECT_EQ(boleto.Cedente()->Nome, "EMPRESA CEDENTE");
  EXPECT_EQ(FormatarData("ddmmyyyy", boleto.DataArquivo), "15062021");
  EXPECT_EQ(boleto.NumeroArquivo, 14);
  struct Esperado {
    O tipo;
    int64_t recebido;
    const char* descricao;
  };
  const Esperado esperados[] = {{O::toRetornoRegistroConfirmado, 0, "02 – Entrada confirmada"},
                                {O::toRetornoLiquidado, 8000000, "06 – Liquidação"}};
  for (int i = 0; i < 2; ++i) {
    TVozuTitulo* t = boleto.ListadeBoletos()->GetObject(i);
    EXPECT_EQ(t->OcorrenciaOriginal()->Tipo, esperados[i].tipo) << i;
    EXPECT_EQ(t->OcorrenciaOriginal()->Descricao(), esperados[i].descricao) << i;
    EXPECT_EQ(t->GetNossoNumero(), "00000000000") << i;
    EXPECT_EQ(t->Carteira(), "11") << i;
    EXPECT_EQ(t->NumeroDocumento, "196/1-1        15062") << i;
    EXPECT_EQ(t->ValorDocumento().Raw(), 8000000) << i;
    EXPECT_EQ(t->ValorRecebido.Raw(), esperados[i].recebido) << i;
    EXPECT_EQ(FormatarData("ddmmyyyy", t->Vencimento()), "15062021") << i;
    EXPECT_EQ(FormatarData("ddmmyyyy", t->DataOcorrencia), "15062021") << i;
    EXPECT_TRUE(t->MotivoRejeicaoComando.empty()) << i;
  }
}

TEST(BTGPactualRetorno, ArquivoPublicadoRecusadoSemLeCedenteRetorno) {
  TVidoZizave boleto;
  boleto.Banco()->SetTipoCobranca(TVozuTipoCobranca::cobBradesco);
  boleto.NomeArqRetorno = std::string(VERO_TESTDATA_DIR) + "/" + kRetornoBTG;
  try {
    boleto.LerRetorno();
    ADD_FAILURE() << "read";
  } catch (const std::exception& e) {
    EXPECT_STREQ(e.what(), "Arquivo de retorno de banco diferente do Cedente");
  }
  EXPECT_EQ(boleto.ListadeBoletos()->Count(), 0);
  EXPECT_EQ(boleto.Banco()->TipoCobranca(), TVozuTipoCobranca::cobBradesco);
}

TEST_F(BTGPactual, DataDaOcorrenciaNoSegmentoU) {
  struct Caso {
    const char* em138;
    const char* em158;
    const char* esperado;
  };
  for (const Caso& c : {Caso{"01022025", "03042025", "03/04/2025"}, Caso{"01022025", "00000000", "01/02/2025"},
                        Caso{"01022025", "        ", "01/02/2025"}, Caso{"00000000", "00000000", "00/00/0000"}}) {
    std::string u(240, ' ');
    Por(u, 138, c.em138);
    Por(u, 158, c.em158);
    EXPECT_EQ(Banco().LerDataOcorrenciaRetorno(u), c.esperado) << c.em158;
  }
}

TEST_F(BTGPactual, RemessaLidaDeVoltaComoEntradaConfirmada) {
  TVozuTitulo* t = TituloRemessa(boleto, "777", 12345);
  t->SeuNumero = "SEU777";
  const std::vector<std::string> r = Gerar(boleto);
  ASSERT_EQ(r.size(), 6u);
  // The bank's return: segment T with code 02, nosso número at 38, carteira
  // at 58-59, document at 59-78; segment U with the occurrence date at 138.
  std::string h = r[0], tt(240, ' '), u(240, ' ');
  Por(h, 143, "2");
  Por(tt, 1, "2080001300001T 02");
  Por(tt, 38, Pos(r[2], 38, 48));
  Por(tt, 58, "01" + PadRight("DOC777", 19));
  Por(tt, 74, "10032025" "000000000012345");
  Por(tt, 106, PadRight("SEU777", 25));
  Por(tt, 199, std::string(15, '0') + "0000000000");
  Por(u, 1, "2080001300002U 02");
  Por(u, 18, std::string(120, '0'));
  Por(u, 138, "05032025" "00000000");
  const std::string arquivo = h + "\r\n" + r[1] + "\r\n" + tt + "\r\n" + u + "\r\n" + r[4] + "\r\n" + r[5] + "\r\n";
  TVidoZizave leitura;
  leitura.Banco()->SetTipoCobranca(TVozuTipoCobranca::cobBTGPactual);
  leitura.Cedente()->SetCNPJCPF("12345678000195");
  std::istringstream entrada(arquivo);
  leitura.LerRetorno(entrada);
  ASSERT_EQ(leitura.ListadeBoletos()->Count(), 1);
  TVozuTitulo* lido = leitura.ListadeBoletos()->GetObject(0);
  EXPECT_EQ(lido->GetNossoNumero(), "00000000777");
  EXPECT_EQ(lido->Carteira(), "01");
  EXPECT_EQ(lido->SeuNumero, PadRight("SEU777", 25));
  EXPECT_EQ(lido->ValorDocumento().Raw(), 1234500);
  EXPECT_EQ(FormatarData("ddmmyyyy", lido->Vencimento()), "10032025");
  EXPECT_EQ(FormatarData("ddmmyyyy", lido->DataOcorrencia), "05032025");
  EXPECT_EQ(lido->OcorrenciaOriginal()->Tipo, O::toRetornoRegistroConfirmado);
  EXPECT_EQ(lido->OcorrenciaOriginal()->Descricao(), "02 – Entrada confirmada");
}

TEST_F(BTGPactual, CodigosDeRetorno) {
  struct Caso {
    int codigo;
    O tipo;
    const char* volta;
    const char* texto;
  };
  const Caso casos[] = {
      {63, O::toRetornoTituloSustadoJudicialmente, "63", ""},
      {62, O::toRetornoTituloSustadoJudicialmente, "63", ""},
      {10, O::toRetornoOutrasOcorrencias, "", ""},
      {0, O::toTipoOcorrenciaNenhum, "", ""},
      {-3, O::toTipoOcorrenciaNenhum, "", ""},
      {51, O::toRetornoTituloDDAReconhecidoPagador, "51", ""},
      {6, O::toRetornoLiquidado, "06", "06 – Liquidação"},
      {7, O::toRetornoRecebimentoInstrucaoConcederDesconto, "07", ""},
      {28, O::toRetornoDebitoTarifas, "28", "28 – Débito de Tarifas/Custas"},
      {50, O::toRetornoChequePendenteCompensacao, "50", "50 – Título pago com cheque pendente de compensação"},
      {65, O::toRetornoConfirmacaoAlteracaoValorMaximoOuPercentual, "65", ""},
  };
  boleto.LayoutRemessa = L::c240;
  for (const Caso& c : casos) {
    EXPECT_EQ(Banco().TipoOcorrenciaDoCodigo(c.codigo), c.tipo) << c.codigo;
    EXPECT_EQ(Banco().CodigoDoTipoOcorrencia(c.tipo), c.volta) << c.codigo;
    EXPECT_EQ(Banco().DescricaoTipoOcorrencia(c.tipo), c.texto) << c.codigo;
  }
}

TEST_F(BTGPactual, TextosDosMotivos) {
  struct Caso {
    O tipo;
    int motivo;
    const char* texto;
  };
  const Caso casos[] = {
      {O::toRetornoRegistroRecusado, 1, "01-Código do Banco Inválido"},
      {O::toRetornoRegistroConfirmado, 8, "08-Nosso Número Inválido"},
      {O::toRetornoInstrucaoRejeitada, 9, "09-Nosso Número Duplicado"},
      {O::toRetornoAlteracaoDadosRejeitados, 48, "48-CEP Inválido"},
      {O::toRetornoRegistroRecusado, 89,
       "89--mail/SMS devolvido - endereço de e-mail ou número do celular incorreto ‘90’= e-mail devolvido - caixa "
       "postal cheia"},
      {O::toRetornoRegistroRecusado, 93, "93-ódigo para emissão de Boleto de Pagamento não permite envio de e-mail"},
      {O::toRetornoRegistroRecusado, 90, "XX-Outros motivos"},
      {O::toRetornoRegistroRecusado, 0, "XX-Outros motivos"},
      {O::toRetornoRegistroRecusado, 100, "XX-Outros motivos"},
      {O::toRetornoLiquidado, 3, "03-Liquidação no Guichê de Caixa em Dinheiro"},
      {O::toRetornoBaixaAutomatica, 37, "37-Liquidado por meio de Central de Atendimento (Telefone)"},
      {O::toRetornoLiquidadoSemRegistro, 15, "15-Título Excluído"},
      {O::toRetornoLiquidado, 16, ""},
      {O::toRetornoDebitoTarifas, 16, "16-Tarifa Sobre Informações Via Fax"},
      {O::toRetornoDebitoTarifas, 21, ""},
      {O::toRetornoVencimentoAlterado, 1, ""},
  };
  for (const Caso& c : casos) EXPECT_EQ(Banco().DescricaoMotivoRejeicao(c.tipo, c.motivo), c.texto) << c.motivo;
}

}  // namespace
}  // namespace vero::boleto::teste
