// The fields the configuration and the component copy one to one, both ways.

#include <gtest/gtest.h>

#include <string>

#include "boleto/core/VidoZizave.h"
#include "monitor/boleto/VozuObjetoBoleto.h"
#include "monitor/config/VeroRevaruzConfig.h"
#include "BoletoTeste.h"

namespace vero::monitor::boleto::teste {
namespace {

// Every text value is different from the others, so two fields crossed in the copy would fail and
// not pass by coincidence. The flags are set to true, which shows that they are copied but could
// not reveal a swap between them.
TEST_F(ComandosBoleto, CadaCampoDaConfiguracaoChegaAoComponente) {
  TBoletoConfig& c = config->BOLETO;
  c.Nome = "Cedente Config";
  c.Logradouro = "Rua A";
  c.Numero = "10";
  c.Bairro = "Centro";
  c.Cidade = "Tatui";
  c.CEP = "18270000";
  c.Complemento = "Sala 2";
  c.UF = "SP";
  c.CodCedente = "445566";
  c.Convenio = "998877";
  c.CodTransmissao = "TX01";
  c.DigitoAgencia = "5";
  c.DigitoConta = "0";
  c.DigitoAgenciaConta = "7";
  c.Modalidade = "MD";
  c.CodigoOperacao = "OP3";
  c.ChavePix = "chave@pix.test";
  c.KeySoftwareHouse = "KSH";
  c.LerCedenteRetorno = true;
  c.RemoveAcentos = true;
  c.PrefixArqRemessa = "CB";
  c.ClientID = "cliente";
  c.ClientSecret = "segredo";
  c.KeyUser = "usuario";
  c.Scope = "escopo";
  c.IndicadorPix = true;
  c.VersaoDF = "1.2";
  c.ArquivoKEY = "chave.key";
  c.ArquivoCRT = "cert.crt";
  // The configuration is filled completely before this call, which does the whole copy in one
  // step.
  AplicarConfiguracaoBoleto(boleto, c);

  // Several fields change name on the way: Numero becomes NumeroRes, CodCedente becomes
  // CodigoCedente, CodigoOperacao becomes Operacao, and DigitoAgenciaConta becomes
  // DigitoVerificadorAgenciaConta. A new field needs its pair in the copy as well as here.
  const vero::boleto::TVozuCedente& ced = *boleto.Cedente();
  EXPECT_EQ(ced.Nome, "Cedente Config");
  EXPECT_EQ(ced.Logradouro, "Rua A");
  EXPECT_EQ(ced.NumeroRes, "10");
  EXPECT_EQ(ced.Bairro, "Centro");
  EXPECT_EQ(ced.Cidade, "Tatui");
  EXPECT_EQ(ced.CEP, "18270000");
  EXPECT_EQ(ced.Complemento, "Sala 2");
  EXPECT_EQ(ced.UF, "SP");
  EXPECT_EQ(ced.CodigoCedente, "445566");
  EXPECT_EQ(ced.Convenio, "998877");
  EXPECT_EQ(ced.CodigoTransmissao, "TX01");
  EXPECT_EQ(ced.AgenciaDigito, "5");
  // The digits are texts, so a "0" must arrive as "0" and not be taken for an empty value.
  EXPECT_EQ(ced.ContaDigito, "0");
  EXPECT_EQ(ced.DigitoVerificadorAgenciaConta, "7");
  EXPECT_EQ(ced.Modalidade, "MD");
  EXPECT_EQ(ced.Operacao, "OP3");
  EXPECT_EQ(ced.PIX()->Chave, "chave@pix.test");
  EXPECT_EQ(boleto.KeySoftwareHouse, "KSH");
  EXPECT_TRUE(boleto.LeCedenteRetorno);
  EXPECT_TRUE(boleto.RemoveAcentosArqRemessa);
  EXPECT_EQ(boleto.PrefixArqRemessa, "CB");
  // The access data belong to the assignor's web service object, while version, key and
  // certificate file go to the component's own settings.
  EXPECT_EQ(ced.CedenteWS()->ClientID, "cliente");
  EXPECT_EQ(ced.CedenteWS()->ClientSecret, "segredo");
  EXPECT_EQ(ced.CedenteWS()->KeyUser, "usuario");
  EXPECT_EQ(ced.CedenteWS()->Scope, "escopo");
  EXPECT_TRUE(ced.CedenteWS()->IndicadorPix);
  EXPECT_EQ(boleto.Configuracoes()->WebService()->VersaoDF, "1.2");
  EXPECT_EQ(boleto.Configuracoes()->WebService()->ArquivoKEY, "chave.key");
  EXPECT_EQ(boleto.Configuracoes()->WebService()->ArquivoCRT, "cert.crt");
}

TEST_F(ComandosBoleto, ConfigurarDadosGuardaOsCamposDoComponente) {
  // The INI text names only a few fields on purpose. Everything it leaves out must come through
  // the command with the value the component already had.
  const std::string kIni =
      "[Cedente]\r\nNome=Cedente Monitor\r\nCNPJCPF=11222333000181\r\nTipoInscricao=1\r\nCodigoCedente=445566\r\n"
      "PIX.Chave=outra@pix.test\r\n[Conta]\r\nAgencia=1234\r\nDigitoAgencia=5\r\nConta=6789\r\nDigitoConta=0\r\n";
  vero::boleto::TVozuCedente& ced = *boleto.Cedente();
  // These values are set on the component and not in the configuration, so finding them in the
  // configuration afterwards proves the copy back.
  ced.Logradouro = "Rua B";
  ced.NumeroRes = "20";
  ced.Bairro = "Vila";
  ced.Cidade = "Itu";
  ced.CEP = "13300000";
  ced.Complemento = "Fundos";
  ced.UF = "MG";
  ced.CodigoFlash = "FL9";
  ced.Convenio = "112233";
  ced.CodigoTransmissao = "TX02";
  ced.DigitoVerificadorAgenciaConta = "3";
  ced.Modalidade = "M2";
  // This value and the one for PrefixArqRemessa below must not reach the configuration. Both are
  // set to a text that would be easy to spot there.
  ced.Operacao = "nao volta";
  ced.CedenteWS()->ClientID = "cid";
  ced.CedenteWS()->ClientSecret = "cs";
  ced.CedenteWS()->KeyUser = "ku";
  ced.CedenteWS()->Scope = "sc";
  ced.CedenteWS()->IndicadorPix = true;
  boleto.KeySoftwareHouse = "KSH2";
  boleto.PrefixArqRemessa = "nao volta";
  boleto.Configuracoes()->WebService()->VersaoDF = "2.0";
  boleto.Configuracoes()->WebService()->ArquivoKEY = "k.key";
  boleto.Configuracoes()->WebService()->ArquivoCRT = "c.crt";
  // The configuration starts with other values for the two one-way fields, so an unwanted copy
  // would overwrite them and be noticed.
  config->BOLETO.CodigoOperacao = "OP0";
  config->BOLETO.PrefixArqRemessa = "P0";
  // One command both reads the INI into the component and stores the component's fields in the
  // configuration, so everything above has to be in place before it runs.
  ASSERT_EQ(Executar("BOLETO.ConfigurarDados(" + Param(kIni) + ")"),
            "OK: ");

  const TBoletoConfig& c = config->BOLETO;
  // From the INI text.
  EXPECT_EQ(c.Nome, "Cedente Monitor");
  EXPECT_EQ(c.CodCedente, "445566");
  EXPECT_EQ(c.DigitoAgencia, "5");
  EXPECT_EQ(c.DigitoConta, "0");
  EXPECT_EQ(c.ChavePix, "outra@pix.test");
  // As the component held them.
  EXPECT_EQ(c.Logradouro, "Rua B");
  EXPECT_EQ(c.Numero, "20");
  EXPECT_EQ(c.Bairro, "Vila");
  EXPECT_EQ(c.Cidade, "Itu");
  EXPECT_EQ(c.CEP, "13300000");
  EXPECT_EQ(c.Complemento, "Fundos");
  EXPECT_EQ(c.UF, "MG");
  EXPECT_EQ(c.CodigoFlash, "FL9");
  EXPECT_EQ(c.Convenio, "112233");
  EXPECT_EQ(c.CodTransmissao, "TX02");
  EXPECT_EQ(c.DigitoAgenciaConta, "3");
  EXPECT_EQ(c.Modalidade, "M2");
  EXPECT_EQ(c.ClientID, "cid");
  EXPECT_EQ(c.ClientSecret, "cs");
  EXPECT_EQ(c.KeyUser, "ku");
  EXPECT_EQ(c.Scope, "sc");
  EXPECT_TRUE(c.IndicadorPix);
  EXPECT_EQ(c.KeySoftwareHouse, "KSH2");
  EXPECT_EQ(c.VersaoDF, "2.0");
  EXPECT_EQ(c.ArquivoKEY, "k.key");
  EXPECT_EQ(c.ArquivoCRT, "c.crt");
  // Fields the configuration gives and never takes back.
  EXPECT_EQ(c.CodigoOperacao, "OP0");
  EXPECT_EQ(c.PrefixArqRemessa, "P0");
}

}  // namespace
}  // namespace vero::monitor::boleto::teste
