// Every setting the store copies one to one reaches its component: a
// value per key other than the component's default, read back from the
// component's own fields.

#include <gtest/gtest.h>

#include "JanelaTeste.h"
#include "monitor/app/MapaChaves.h"
#include "documents/core/dfe/VozuDFeConfiguracoes.h"
#include "documents/sat/VozuSAT.h"
#include "monitor/app/ConfiguracaoSAT.h"
#include "monitor/app/ConfiguracaoServicos.h"
#include "monitor/config/VeroRevaruzConfig.h"
#include "services/cep/ZaduZEV.h"
#include "services/cnpj/DudaRirurizaZEZI.h"
#include "services/gtin/VozuGTIN.h"
#include "services/mail/VozuMail.h"
#include "services/ncm/VozuNCMs.h"
#include "services/sedex/VozuSedex.h"

namespace vero::monitor {
namespace {

using CopiaConfig = teste::JanelaTeste;
using namespace vero::documents::sat;

TEST_F(CopiaConfig, SATNetworkAndFileKeysReachTheComponent) {
  TSATConfig& c = Janela().Config().SAT;
  c.SAT.ValidarNumeroSessaoResposta = true;
  c.SAT.NumeroCaixa = 12;
  c.SAT.versaoDadosEnt = 0.07;
  c.SAT.SalvarCFe = true;
  c.SAT.SalvarCFeCanc = true;
  c.SAT.SalvarEnvio = true;
  c.SAT.SepararPorCNPJ = true;
  c.SAT.SepararPorModelo = true;
  c.SAT.SepararPorANO = true;
  c.SAT.SepararPorMES = true;
  c.SAT.SepararPorDIA = false;
  c.SAT.PrefixoArqCFe = "venda";
  c.SAT.PrefixoArqCFeCanc = "canc";
  c.SATSwH.CNPJ = "11111111000191";
  c.SATEmit.CNPJ = "22222222000191";
  c.SATEmit.IE = "ie-1";
  c.SATEmit.IM = "im-1";
  TSATRedeConfig& r = c.SATRede;
  r.SSID = "rede";
  r.codigo = "chave";
  r.lanIP = "192.168.5.10";
  r.lanMask = "255.255.255.0";
  r.lanGW = "192.168.5.1";
  r.lanDNS1 = "192.168.5.2";
  r.lanDNS2 = "192.168.5.3";
  r.usuario = "usuario-rede";
  r.senha = "senha-rede";
  r.proxy = 2;
  r.proxy_ip = "192.168.5.4";
  r.proxy_porta = 8080;
  r.proxy_user = "usuario-proxy";
  r.proxy_senha = "senha-proxy";

  // The store reaches the component through the pages.
  for (const char* secao : {"SAT", "SATEmit", "SATSwH", "SATRede"})
    CarregarSecaoMapa(Janela().Config(), Janela().Controles(), secao);
  TVozuSAT sat;
  AplicarConfiguracaoSAT(sat, Janela());

  EXPECT_TRUE(sat.ValidarNumeroSessaoResposta);
  EXPECT_EQ(sat.Config().ide_numeroCaixa, 12);
  EXPECT_DOUBLE_EQ(sat.Config().infCFe_versaoDadosEnt, 0.07);
  EXPECT_EQ(sat.Config().ide_CNPJ, "11111111000191");
  EXPECT_EQ(sat.Config().emit_CNPJ, "22222222000191");
  EXPECT_EQ(sat.Config().emit_IE, "ie-1");
  EXPECT_EQ(sat.Config().emit_IM, "im-1");
  const TVozuSATConfigArquivos& a = sat.ConfigArquivos();
  EXPECT_TRUE(a.SalvarCFe);
  EXPECT_TRUE(a.SalvarCFeCanc);
  EXPECT_TRUE(a.SalvarEnvio);
  EXPECT_TRUE(a.SepararPorCNPJ);
  EXPECT_TRUE(a.SepararPorModelo);
  EXPECT_TRUE(a.SepararPorAno);
  EXPECT_TRUE(a.SepararPorMes());
  EXPECT_FALSE(a.SepararPorDia());
  EXPECT_EQ(a.PrefixoArqCFe, "venda");
  EXPECT_EQ(a.PrefixoArqCFeCanc, "canc");
  const TRede& rede = sat.Rede();
  EXPECT_EQ(rede.SSID, "rede");
  EXPECT_EQ(rede.codigo, "chave");
  EXPECT_EQ(rede.lanIP, "192.168.5.10");
  EXPECT_EQ(rede.lanMask, "255.255.255.0");
  EXPECT_EQ(rede.lanGW, "192.168.5.1");
  EXPECT_EQ(rede.lanDNS1, "192.168.5.2");
  EXPECT_EQ(rede.lanDNS2, "192.168.5.3");
  EXPECT_EQ(rede.usuario, "usuario-rede");
  EXPECT_EQ(rede.senha, "senha-rede");
  EXPECT_EQ(rede.proxy, 2);
  EXPECT_EQ(rede.proxy_ip, "192.168.5.4");
  EXPECT_EQ(rede.proxy_porta, 8080);
  EXPECT_EQ(rede.proxy_user, "usuario-proxy");
  EXPECT_EQ(rede.proxy_senha, "senha-proxy");
}

TEST_F(CopiaConfig, MailKeysReachTheComponent) {
  TEmailConfig& c = Janela().Config().Email;
  c.NomeExibicao = "Loja";
  c.Endereco = "loja@example.com";
  c.Email = "smtp.example.com";
  c.Usuario = "usuario";
  c.Senha = "senha";
  c.Porta = 2525;
  c.ExigeSSL = true;
  c.ExigeTLS = true;
  c.Confirmacao = true;
  c.SegundoPlano = true;
  c.HTML = true;
  c.TimeOutMail = 77;

  vero::services::TVozuMail m;
  AplicarConfiguracaoEmail(m, Janela());

  EXPECT_EQ(m.FromName, "Loja");
  EXPECT_EQ(m.From, "loja@example.com");
  EXPECT_EQ(m.Host, "smtp.example.com");
  EXPECT_EQ(m.Username, "usuario");
  EXPECT_EQ(m.Password, "senha");
  EXPECT_EQ(m.Port, "2525");
  EXPECT_TRUE(m.SetSSL);
  EXPECT_TRUE(m.SetTLS);
  EXPECT_TRUE(m.ReadingConfirmation);
  EXPECT_TRUE(m.UseThread);
  EXPECT_TRUE(m.IsHTML);
  EXPECT_EQ(m.TimeOut, 77);
}

TEST_F(CopiaConfig, LookUpKeysReachTheirComponents) {
  TMonitorConfig& config = Janela().Config();
  config.CEP.Chave_BuscarCEP = "chave-cep";
  config.CEP.Proxy_Host = "proxy.example.com";
  config.CEP.Proxy_Port = "3128";
  config.CEP.Proxy_User = "pu";
  config.CEP.Proxy_Pass = "pp";
  config.NCM.DiasValidadeCache = 9;
  config.SEDEX.Contrato = "contrato";
  config.SEDEX.SenhaSedex = "senha-sedex";
  config.ConsultaCNPJ.Usuario = "usuario-cnpj";
  config.ConsultaCNPJ.Senha = "senha-cnpj";
  config.ConsultaCNPJ.Proxy_Host = "proxy-cnpj";
  config.ConsultaCNPJ.Proxy_Port = "8081";
  config.ConsultaCNPJ.Proxy_User = "pu-cnpj";
  config.ConsultaCNPJ.Proxy_Pass = "pp-cnpj";

  vero::services::TZaduZEV cep;
  AplicarConfiguracaoCEP(cep, Janela());
  EXPECT_EQ(cep.ChaveAcesso, "chave-cep");
  EXPECT_EQ(cep.ProxyHost(), "proxy.example.com");
  EXPECT_EQ(cep.ProxyPort(), "3128");
  EXPECT_EQ(cep.ProxyUser(), "pu");
  EXPECT_EQ(cep.ProxyPass(), "pp");

  vero::services::TVozuNCMs ncm;
  AplicarConfiguracaoNCM(ncm, Janela());
  EXPECT_EQ(ncm.CacheDiasValidade, 9);
  EXPECT_EQ(ncm.ProxyHost(), "proxy.example.com");

  vero::services::TVozuSedex sedex;
  AplicarConfiguracaoSEDEX(sedex, Janela());
  EXPECT_EQ(sedex.CodContrato, "contrato");
  EXPECT_EQ(sedex.Senha, "senha-sedex");
  EXPECT_EQ(sedex.ProxyPass(), "pp");

  vero::services::TDudaRirurizaZEZI cnpj;
  AplicarConfiguracaoCNPJ(cnpj, Janela());
  EXPECT_EQ(cnpj.Usuario, "usuario-cnpj");
  EXPECT_EQ(cnpj.Senha, "senha-cnpj");
  EXPECT_EQ(cnpj.ProxyHost, "proxy-cnpj");
  EXPECT_EQ(cnpj.ProxyPort, "8081");
  EXPECT_EQ(cnpj.ProxyUser, "pu-cnpj");
  EXPECT_EQ(cnpj.ProxyPass, "pp-cnpj");
}

TEST_F(CopiaConfig, DocumentKeysEveryFamilySharesReachTheComponent) {
  TDFeConfig& d = Janela().Config().DFe;
  d.VozuNFeMonitor.ValidarDigest = false;
  d.VozuNFeMonitor.RetirarAcentos = false;
  d.VozuNFeMonitor.RetirarEspacos = false;
  d.Certificado.ArquivoPFX = "/certificados/loja.pfx";
  d.Certificado.URLPFX = "http://127.0.0.1/loja.pfx";
  d.Certificado.NumeroSerie = "0A1B2C";
  d.Certificado.Senha = "segredo";
  d.Certificado.VerificarValidade = false;
  d.WebService.UF = "PR";
  d.WebService.AjustarAut = true;
  d.Geral.Salvar = true;
  d.Geral.PathSalvar = Pasta() + "pasta-salvar";
  d.Proxy.Host = "proxy-dfe";
  d.Proxy.Porta = "3129";
  d.Proxy.User = "pu-dfe";
  d.Proxy.Pass = "pp-dfe";
  d.Arquivos.PastaMensal = true;
  d.Arquivos.AddLiteral = true;
  d.Arquivos.SepararPorCNPJ = true;
  d.Arquivos.SepararPorModelo = true;
  d.RespTecnico.CSRT = "csrt-1";

  vero::services::TVozuGTIN gtin;
  AplicarConfiguracaoGTIN(gtin, Janela());
  auto& conf = gtin.Configuracoes();

  EXPECT_FALSE(conf.Geral().ValidarDigest());
  EXPECT_FALSE(conf.Geral().RetirarAcentos());
  EXPECT_FALSE(conf.Geral().RetirarEspacos());
  EXPECT_EQ(conf.Certificados().ArquivoPFX(), "/certificados/loja.pfx");
  EXPECT_EQ(conf.Certificados().URLPFX(), "http://127.0.0.1/loja.pfx");
  EXPECT_EQ(conf.Certificados().NumeroSerie(), "0A1B2C");
  EXPECT_EQ(conf.Certificados().Senha(), "segredo");
  EXPECT_FALSE(conf.Certificados().VerificarValidade());
  EXPECT_EQ(conf.WebServices().UF(), "PR");
  EXPECT_TRUE(conf.WebServices().AjustaAguardaConsultaRet());
  EXPECT_TRUE(conf.WebServices().Salvar());
  EXPECT_EQ(conf.WebServices().ProxyHost(), "proxy-dfe");
  EXPECT_EQ(conf.WebServices().ProxyPort(), "3129");
  EXPECT_EQ(conf.WebServices().ProxyUser(), "pu-dfe");
  EXPECT_EQ(conf.WebServices().ProxyPass(), "pp-dfe");
  EXPECT_NE(conf.Arquivos().PathSalvar().find("pasta-salvar"), std::string::npos);
  EXPECT_TRUE(conf.Arquivos().SepararPorMes());
  EXPECT_TRUE(conf.Arquivos().AdicionarLiteral());
  EXPECT_TRUE(conf.Arquivos().SepararPorCNPJ());
  EXPECT_TRUE(conf.Arquivos().SepararPorModelo());
  EXPECT_EQ(conf.RespTec().CSRT(), "csrt-1");
}

}  // namespace
}  // namespace vero::monitor
