// The receipt footer: each piece's literals and formats, the joins between
// pieces, the caller's tax format string and what closing clears.

#include <gtest/gtest.h>

#include <string>

#include "fiscal_printer/tests/ecf/EcfFalso.h"

namespace {

using namespace vero::fiscal_printer;
using namespace vero::fiscal_printer::teste;

class Rodape : public ::testing::Test {
 protected:
  void SetUp() override {
    ecf.SetModelo(TVozuECFModelo::ecfBematech);
    drv().SubTotal = 100;
  }
  TDriverFalso& drv() { return ecf.Falso(); }
  TVozuECFRodape& r() { return ecf.InfoRodapeCupom(); }
  TECFTeste ecf;
};

TEST_F(Rodape, MD5EDocumentosComESemQuebra) {
  r().SetMD5("ABC");
  EXPECT_EQ(ecf.GetRodapePaf(), "MD-5:ABC");
  r().SetMD5("");
  r().PreVenda = "123";
  r().Dav = " 456 ";
  EXPECT_EQ(ecf.GetRodapePaf(), "PV123DAV456");
  ecf.QuebraLinhaRodape = true;
  EXPECT_EQ(ecf.GetRodapePaf(), "PV123\r\nDAV456");
  r().DavFarm = "9";
  r().NF = "77";
  EXPECT_EQ(ecf.GetRodapePaf(), "PV123\r\nDAV456\r\nFórmula manipulada conf. DAV nº : 9\r\nNF:77");
}

TEST_F(Rodape, MarcaNotaLegalSoComConsumidorEnviado) {
  r().SetMD5("ABC");
  r().NotaLegalDF().Imprimir = true;
  ecf.IdentificaConsumidor("12345678909");
  EXPECT_EQ(ecf.GetRodapePaf().substr(0, 8), "MD-5:ABC");
  EXPECT_EQ(ecf.GetRodapePaf().find("\"NL\""), std::string::npos);
  ecf.Consumidor().SetEnviado(true);
  EXPECT_EQ(ecf.GetRodapePaf().substr(0, 12), "MD-5:ABC\"NL\"");
}

TEST_F(Rodape, Restaurante) {
  auto& rest = r().Restaurante();
  rest.Imprimir = true;
  rest.Mesa = "12";
  EXPECT_EQ(ecf.GetRodapeRestaurante(), "\nMesa 12 – SEM EMISSÃO DE CONFERÊNCIA DE MESA");
  rest.ContaCliente = true;
  EXPECT_EQ(ecf.GetRodapeRestaurante(),
            "\nConta de Cliente 12 – SEM EMISSÃO DE CONFERÊNCIA DE CONTA DE CLIENTE");
  rest.ContaCliente = false;
  rest.ECF = 1;
  rest.COO = 345;
  EXPECT_EQ(ecf.GetRodapeRestaurante(), "\nECF:001 - Conf. de Mesa – COO:000345");
  rest.CER = 7;
  EXPECT_EQ(ecf.GetRodapeRestaurante(), "\nECF:001 - Conf. de Mesa - CER:0007 – COO:000345");
  rest.Imprimir = false;
  EXPECT_EQ(ecf.GetRodapeRestaurante(), "");
}

TEST_F(Rodape, ProgramasEstaduaisUmSoPorPrioridade) {
  r().CupomMania = true;
  r().MinasLegal = true;
  EXPECT_EQ(ecf.GetRodapeUF(),
            "\nCUPOM MANIA, CONCORRA A PRÊMIOS\nENVIE SMS P/ 6789: 12345678050324000100001"
            "\nPROCON: Av. Rio Branco, 25 - Centro–RJ. Tel: 151\nALERJ - Rua da Alfandega, 8 - Tel. 0800 2827060");
  r().CupomMania = false;
  drv().SubTotal = 12.349;
  EXPECT_EQ(ecf.GetRodapeUF(), "\nMINAS LEGAL: 12345678000195 05032024 1235");
  r().MinasLegal = false;
  r().ParaibaLegal = true;
  EXPECT_EQ(ecf.GetRodapeUF(),
            "\nPARAÍBA LEGAL – RECEITA CIDADÃ\nTORPEDO PREMIADO:\n123456789012 05032024 000100 1235");
  r().ParaibaLegal = false;
  r().NotaLegalDF().Imprimir = true;
  r().NotaLegalDF().ValorICMS = 1234.5;
  r().NotaLegalDF().ValorISS = 0.3;
  EXPECT_EQ(ecf.GetRodapeUF(), "\n<n>NOTA LEGAL:</n> ICMS = 1.234,50 ISS = 0,30");
  r().NotaLegalDF().ProgramaDeCredito = true;
  EXPECT_EQ(ecf.GetRodapeUF(),
            "\nESTABELECIMENTO INCLUÍDO NO PROGRAMA DE\nCONCESSÃO DE CRÉDITOS - LEI Nº 4.159/2008.\n<n>NOTA LEGAL:</n> "
            "ICMS = 1.234,50 ISS = 0,30");
}

TEST_F(Rodape, ImpostoNasFormasPadrao) {
  auto& imp = r().Imposto();
  EXPECT_EQ(ecf.GetRodapeImposto(), "");
  imp.ValorAproximadoFederal = 1.5;
  imp.ValorAproximadoMunicipal = 0.3;
  imp.ModoCompacto = true;
  EXPECT_EQ(ecf.GetRodapeImposto(), "Trib aprox R$:1,50 Federal, 0,30 Municipal ");
  imp.ValorAproximadoEstadual = 2;
  imp.Fonte = "IBPT";
  imp.Chave = " ca7gi3 ";
  EXPECT_EQ(ecf.GetRodapeImposto(), "Trib aprox R$:1,50 Fed, 2,00 Est e 0,30 Mun\nFonte:IBPT ca7gi3");
  imp.ModoCompacto = false;
  EXPECT_EQ(ecf.GetRodapeImposto(),
            "Você pagou aproximadamente:\nR$ 1,50 de tributos federais\nR$ 2,00 de tributos estaduais\nR$ 0,30 de "
            "tributos municipais\nR$ 96,20 pelos produtos/serviços\nFonte:IBPT ca7gi3");
  imp.ValorAproximado = 25;
  EXPECT_EQ(ecf.GetRodapeImposto(), "Val.Aprox.Impostos R$25,00(25,00%) Fonte:IBPT");
}

TEST_F(Rodape, TextoDoChamadorEFormatoChecado) {
  auto& imp = r().Imposto();
  imp.ValorAproximado = 25;
  imp.Texto = "Impostos %.2f (%.1f%%)";
  EXPECT_EQ(ecf.GetRodapeImposto(), "Impostos 25,00 (25,0%)");
  imp.Texto = "Impostos %d";  // an integer placeholder for a real
  EXPECT_ANY_THROW(ecf.GetRodapeImposto());
  imp.Texto = "%.2f %.2f %.2f";  // more placeholders than values
  EXPECT_ANY_THROW(ecf.GetRodapeImposto());
}

TEST_F(Rodape, PercentualDeSubtotalZeroEZero) {
  drv().SubTotal = 0;
  r().Imposto().ValorAproximado = 5;
  EXPECT_EQ(ecf.GetRodapeImposto(), "Val.Aprox.Impostos R$5,00(0,00%)");
}

TEST_F(Rodape, PostosEsvaziamALista) {
  auto& postos = r().PostoCombustivel();
  postos.Imprimir = true;
  auto* a = postos.New();
  a->Bico = 1;
  a->EI = 1234.5;
  a->EF = 1275.3;
  a->Volume = 40.8;
  a->Automatico = true;
  auto* b = postos.New();
  b->Bico = 12;
  b->Manual = true;
  EXPECT_EQ(ecf.GetRodapePostos(),
            "\n#CF:B01 EI0001234,500 EF0001275,300 V40,800A\n#CF:B12 EI0000000,000 EF0000000,000 V0,000M");
  const std::string paf = ecf.GetRodapePaf();
  EXPECT_EQ(paf, "#CF:B01 EI0001234,500 EF0001275,300 V40,800A\n#CF:B12 EI0000000,000 EF0000000,000 V0,000M");
  EXPECT_EQ(postos.Count(), 0);
  EXPECT_FALSE(postos.Imprimir);
}

TEST_F(Rodape, PecasSeparadasPorUmaQuebraEPlaca) {
  r().SetMD5("ABC");
  r().Restaurante().Imprimir = true;
  r().Restaurante().Mesa = "3";
  r().Placa = "ABC1D23";
  EXPECT_EQ(ecf.GetRodapePaf(), "MD-5:ABC\nMesa 3 – SEM EMISSÃO DE CONFERÊNCIA DE MESA\n\nPlaca: ABC1D23");
}

TEST_F(Rodape, FechaCupomPoeORodapeNaFrenteELimpaOsDadosDoCupom) {
  ecf.SetPorta("/dev/null");
  ecf.Ativar();
  r().SetMD5("ABC");
  r().PreVenda = "55";
  r().Imposto().ValorAproximadoFederal = 1;
  r().Imposto().ModoCompacto = true;
  ecf.FechaCupom("Obrigado");
  EXPECT_EQ(drv().Ultima("FechaCupom")->Args, "MD-5:ABCPV55\nTrib aprox R$:1,00 Federal\nObrigado\n|0");
  EXPECT_EQ(r().PreVenda, "");
  EXPECT_EQ(r().Imposto().ValorAproximadoFederal, 0);
  EXPECT_EQ(r().MD5(), "ABC");
}

}  // namespace
