// Caixa's SOAP client on the real program over TCP: configured, a title
// included and sent to the stand-in's SOAP route (its address from the
// service-address file in the program's home), the bank's answer read back
// into the answer record, and the program serving on.

#include <nlohmann/json.hpp>

#include "Monitor.h"
#include "testsupport/ServidorBancos.h"

namespace vero::monitor::caixapreta {
namespace {

using BoletoWSCaixa = CaixaPreta;
using nlohmann::json;
using vero::testsupport::TServidorBancos;

// Starts with /bancos/soap, the part given in the Producao address below; the program must append
// the remainder itself for a request to land here.
const char* const cCaminho = "/bancos/soap/sibar/ManutencaoCobrancaBancaria/Boleto/Externo";
const char* const cNs = "http://caixa.teste/sibar/manutencao_cobranca_bancaria/boleto/externo";

// The answer carries two return codes at different levels: the outer COD_RETORNO is expected back
// as CodRetorno, the one inside CONTROLE_NEGOCIAL as ControleCodRetorno.
std::string Resposta() {
  return "<?xml version=\"1.0\" encoding=\"utf-8\"?><soapenv:Envelope "
         "xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\"><soapenv:Body>"
         "<manutencaocobrancabancaria:SERVICO_SAIDA xmlns:manutencaocobrancabancaria=\"" +
         std::string(cNs) +
         "\"><sibar_base:HEADER><VERSAO>3.0</VERSAO><OPERACAO>INCLUI_BOLETO</OPERACAO></sibar_base:HEADER>"
         "<COD_RETORNO>0</COD_RETORNO><MSG_RETORNO>SUCESSO</MSG_RETORNO><DADOS><CONTROLE_NEGOCIAL>"
         "<COD_RETORNO>0</COD_RETORNO><MENSAGENS><RETORNO>(0) OPERACAO EFETUADA</RETORNO></MENSAGENS>"
         "</CONTROLE_NEGOCIAL><INCLUI_BOLETO><CODIGO_BARRAS>10491847300000150001234567140000000000000123"
         "</CODIGO_BARRAS><LINHA_DIGITAVEL>10491234576140000000900000001238184730000015000</LINHA_DIGITAVEL>"
         "<NOSSO_NUMERO>14000000000000123</NOSSO_NUMERO><URL>https://boleto.caixa.teste/1</URL></INCLUI_BOLETO>"
         "</DADOS></manutencaocobrancabancaria:SERVICO_SAIDA></soapenv:Body></soapenv:Envelope>";
}

TEST_F(BoletoWSCaixa, IncluiEnviaELe) {
  const TServidorBancos& servidor = TServidorBancos::Instancia();
  servidor.Reiniciar();
  servidor.DefinirCenario({{"soap", {{cCaminho, {{"acao", "INCLUI_BOLETO"}, {"namespace", cNs}}}}},
                           {"respostas", json::array({{{"caminho", cCaminho}, {"corpo", Resposta()}}})}});
  // Written before the program starts, along with the rest of its setup. UsuarioPadrao comes back
  // later as USUARIO_SERVICO in the request.
  GravarArquivo(Home() + "VidoZizaveServicosWS.ini", "[Caixa]\r\nUsuarioPadrao=GAHSL67L\r\nProducao=" +
                                                           servidor.Base() + "/bancos/soap\r\nDominio=http://caixa.teste\r\n");
  Programa().Ambiente("SSL_CERT_FILE", servidor.ArquivoAC());
  const int porta = IniTCP("[BOLETO]\r\nAmbiente=0\r\n");
  Programa().Iniciar();
  auto c = Programa().Conectar(porta);
  ASSERT_TRUE(c);
  // The program speaks first on a new connection. Unless this greeting is consumed, each later
  // Resposta would be paired with the wrong command.
  ASSERT_TRUE(c->Resposta());

  c->Comando("BOLETO.ConfigurarDados(\"[CEDENTE]\r\nNome=Cedente Caixa\r\nCNPJCPF=12.345.678/0001-95\r\n"
             "CodigoCedente=1234567\r\n[CONTA]\r\nAgencia=1234\r\nConta=6789\r\nDigitoConta=0\r\n"
             "[BANCO]\r\nTipoCobranca=5\r\n[WEBSERVICE]\r\nAmbiente=0\r\nSSLHttpLib=3\r\nSSLCryptLib=1\r\n"
             "UseCertificateHTTP=0\r\n\")");
  EXPECT_EQ(c->Resposta(), Ok(""));
  // These values are changed on the way to the bank: 123 becomes 14000000000000123, 10/10/2030
  // becomes 2030-10-10, 150,00 becomes 150.00 and DM becomes 02.
  c->Comando("BOLETO.IncluirTitulos(\"[Titulo1]\r\nNumeroDocumento=DOC77\r\nNossoNumero=123\r\n"
             "Vencimento=10/10/2030\r\nDataDocumento=01/09/2030\r\nValorDocumento=150,00\r\nEspecie=DM\r\n"
             "Sacado.NomeSacado=Pagador\r\nSacado.CNPJCPF=11.222.333/0001-81\r\nSacado.Logradouro=Rua A\r\n"
             "Sacado.Bairro=Centro\r\nSacado.Cidade=Tatui\r\nSacado.UF=SP\r\nSacado.CEP=18270000\r\n\",)");
  EXPECT_EQ(c->Resposta(), Ok(""));
  c->Comando("BOLETO.EnviarBoleto(0)");
  const auto r = c->Resposta();
  ASSERT_TRUE(r);
  EXPECT_TRUE(r->starts_with("OK: [REGISTRO1]\r\nCodRetorno=0\r\nControleCodRetorno=0\r\n")) << *r;
  // Each entry has a line break on both sides, so it matches only a whole key=value line, wherever
  // it falls in the record.
  for (const char* linha : {"\r\nControleRetorno=(0) OPERACAO EFETUADA\r\n", "\r\nHTTPResultCode=200\r\n",
                            "\r\nHeader_Operacao=INCLUI_BOLETO\r\n", "\r\nHeader_Versao=3.0\r\n",
                            "\r\nIDCodBarras=10491847300000150001234567140000000000000123\r\n",
                            "\r\nIDLinhaDig=10491234576140000000900000001238184730000015000\r\n",
                            "\r\nIDNossoNum=14000000000000123\r\n", "\r\nIDURL=https://boleto.caixa.teste/1\r\n",
                            "\r\nMsgRetorno=SUCESSO\r\n"})
    EXPECT_NE(r->find(linha), std::string::npos) << linha << *r;

  const auto pedidos = servidor.Pedidos();
  // Stops the test here on a mismatch, since pedidos[0] is indexed right after.
  ASSERT_EQ(pedidos.size(), 1u);
  EXPECT_TRUE(pedidos[0]["conferido"].get<bool>()) << pedidos[0].dump();
  EXPECT_EQ(pedidos[0]["caminho"], cCaminho);
  EXPECT_EQ(pedidos[0]["namespace"], cNs);
  const std::string corpo = pedidos[0]["corpo"];
  // Adjacent tags are searched as one string, which pins their order and the absence of whitespace
  // between them.
  EXPECT_NE(corpo.find("<USUARIO_SERVICO>GAHSL67L</USUARIO_SERVICO><OPERACAO>INCLUI_BOLETO</OPERACAO>"),
            std::string::npos)
      << corpo;
  EXPECT_NE(corpo.find("<CODIGO_BENEFICIARIO>1234567</CODIGO_BENEFICIARIO><TITULO><NOSSO_NUMERO>14000000000000123"
                       "</NOSSO_NUMERO><NUMERO_DOCUMENTO>DOC77</NUMERO_DOCUMENTO><DATA_VENCIMENTO>2030-10-10"
                       "</DATA_VENCIMENTO><VALOR>150.00</VALOR><TIPO_ESPECIE>02</TIPO_ESPECIE>"),
            std::string::npos)
      << corpo;

  // Asked on the same connection after sending: the program still answers, and the title remains
  // in its list.
  c->Comando("BOLETO.TotalTitulosLista");
  EXPECT_EQ(c->Resposta(), Ok("1"));
}

}  // namespace
}  // namespace vero::monitor::caixapreta
