#include "documents/core/dfe/VozuDFeConfiguracoes.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "PastaTemporaria.h"
#include "documents/core/dfe/RecursosDFe.h"
#include "documents/core/dfe/VozuDFe.h"
#include "documents/core/xml/VozuDFeException.h"
#include "foundation/base/VozuException.h"
#include "foundation/runtime/ArquivoComum.h"
#include "foundation/runtime/IniFile.h"
#include "foundation/system/VozuUtilFilesIO.h"
#include "foundation/text/VozuBase64.h"

namespace vero::documents {
namespace {

using vero::rtl::TMemIniFile;
using vero::rtl::TStringList;

std::vector<std::string> Chaves(const TMemIniFile& ini, const std::string& secao) {
  TStringList l;
  ini.ReadSection(secao, l);
  std::vector<std::string> v;
  for (int i = 0; i < l.Count(); ++i) v.push_back(l[i]);
  return v;
}

std::vector<std::string> Secoes(const TMemIniFile& ini) {
  TStringList l;
  ini.ReadSections(l);
  std::vector<std::string> v;
  for (int i = 0; i < l.Count(); ++i) v.push_back(l[i]);
  return v;
}

TEST(VozuDFeConfiguracoes, NewTreeDefaults) {
  TConfiguracoes c;
  EXPECT_EQ(c.DFe(), nullptr);
  EXPECT_EQ(c.Geral().Name(), "GeralConf");
  EXPECT_EQ(c.WebServices().Name(), "WebServicesConf");
  EXPECT_EQ(c.Certificados().Name(), "CertificadosConf");
  EXPECT_EQ(c.Arquivos().Name(), "ArquivosConf");
  EXPECT_EQ(c.RespTec().Name(), "RespTecConf");
  EXPECT_EQ(c.SecaoIni(), "");
  EXPECT_EQ(c.ChaveCifraIni(), "");

  const TWebServicesConf& ws = c.WebServices();
  EXPECT_EQ(ws.UF(), "SP");
  EXPECT_EQ(ws.UFCodigo(), 35);
  EXPECT_EQ(ws.Ambiente(), TVozuTipoAmbiente::taHomologacao);
  EXPECT_EQ(ws.AmbienteCodigo(), 2);
  EXPECT_EQ(ws.TimeOut(), 5000);
  EXPECT_EQ(ws.Tentativas(), 5);
  EXPECT_EQ(ws.IntervaloTentativas(), 1000u);
  EXPECT_EQ(ws.SSLType(), TSSLType::LT_TLSv1_2);
  EXPECT_EQ(static_cast<int>(ws.SSLType()), 5);
  EXPECT_EQ(ws.QuebradeLinha(), "|");
  EXPECT_EQ(ws.NomeRecursoServicos(), "VozuServicos");
  EXPECT_FALSE(ws.Salvar());
  EXPECT_FALSE(ws.TimeOutPorThread());
  EXPECT_EQ(ws.TimeZoneConf().ModoDeteccao(), vero::foundation::TTimeZoneModoDeteccao::tzSistema);

  const TGeralConf& g = c.Geral();
  EXPECT_EQ(g.SSLLib(), TSSLLib::libNone);
  EXPECT_EQ(g.SSLCryptLib(), TSSLCryptLib::cryNone);
  EXPECT_EQ(g.FormaEmissao(), TVozuTipoEmissao::teNormal);
  EXPECT_EQ(g.FormaEmissaoCodigo(), 1);
  EXPECT_TRUE(g.Salvar());
  EXPECT_TRUE(g.ExibirErroSchema());
  EXPECT_TRUE(g.RetirarAcentos());
  EXPECT_TRUE(g.RetirarEspacos());
  EXPECT_FALSE(g.IdentarXML());
  EXPECT_TRUE(g.ValidarDigest());
  EXPECT_EQ(g.FormatoAlerta(), "TAG:%TAGNIVEL% ID:%ID%/%TAG%(%DESCRICAO%) - %MSG%.");

  EXPECT_TRUE(c.Certificados().VerificarValidade());
  EXPECT_EQ(c.Certificados().Senha(), "");
  EXPECT_EQ(c.RespTec().IdCSRT(), 0);
  // Without a component the folders read empty.
  EXPECT_EQ(c.Arquivos().PathSalvar(), "");
  EXPECT_EQ(c.Arquivos().PathSchemas(), "");
  EXPECT_EQ(c.Arquivos().IniServicos(), "");
}

TEST(VozuDFeConfiguracoes, SSLLibAndTheThreeLibraries) {
  struct Caso {
    TSSLLib lib;
    TSSLCryptLib crypt;
    TSSLHttpLib http;
    TSSLXmlSignLib xml;
  };
  const Caso casos[] = {
      {TSSLLib::libOpenSSL, TSSLCryptLib::cryOpenSSL, TSSLHttpLib::httpOpenSSL, TSSLXmlSignLib::xsLibXml2},
      {TSSLLib::libCapicom, TSSLCryptLib::cryCapicom, TSSLHttpLib::httpWinINet, TSSLXmlSignLib::xsMsXmlCapicom},
      {TSSLLib::libCapicomSoap, TSSLCryptLib::cryCapicom, TSSLHttpLib::httpIndy, TSSLXmlSignLib::xsMsXmlCapicom},
      {TSSLLib::libWinCrypt, TSSLCryptLib::cryWinCrypt, TSSLHttpLib::httpWinHttp, TSSLXmlSignLib::xsLibXml2},
      {TSSLLib::libNone, TSSLCryptLib::cryNone, TSSLHttpLib::httpNone, TSSLXmlSignLib::xsNone},
  };
  TConfiguracoes c;
  TGeralConf& g = c.Geral();
  for (const auto& caso : casos) {
    g.SetSSLLib(caso.lib);
    EXPECT_EQ(g.SSLLib(), caso.lib);
    EXPECT_EQ(g.SSLCryptLib(), caso.crypt);
    EXPECT_EQ(g.SSLHttpLib(), caso.http);
    EXPECT_EQ(g.SSLXmlSignLib(), caso.xml);
    // Setting the three one by one derives the same combination.
    TConfiguracoes outra;
    outra.Geral().SetSSLCryptLib(caso.crypt);
    outra.Geral().SetSSLHttpLib(caso.http);
    outra.Geral().SetSSLXmlSignLib(caso.xml);
    EXPECT_EQ(outra.Geral().SSLLib(), caso.lib);
  }

  g.SetSSLLib(TSSLLib::libWinCrypt);
  g.SetSSLHttpLib(TSSLHttpLib::httpWinINet);
  EXPECT_EQ(g.SSLLib(), TSSLLib::libCustom);
  g.SetSSLHttpLib(TSSLHttpLib::httpWinHttp);
  EXPECT_EQ(g.SSLLib(), TSSLLib::libWinCrypt);
  // libCustom keeps the three as they are.
  g.SetSSLLib(TSSLLib::libCustom);
  EXPECT_EQ(g.SSLLib(), TSSLLib::libCustom);
  EXPECT_EQ(g.SSLCryptLib(), TSSLCryptLib::cryWinCrypt);
  EXPECT_EQ(g.SSLHttpLib(), TSSLHttpLib::httpWinHttp);
}

TEST(VozuDFeConfiguracoes, WebServiceSetters) {
  TConfiguracoes c;
  TWebServicesConf& ws = c.WebServices();
  for (const char* uf : {"rs", "XX", "", "EX", "S"}) {
    ws.SetUF(uf);
    EXPECT_EQ(ws.UF(), "SP") << uf;
    EXPECT_EQ(ws.UFCodigo(), 35) << uf;
  }
  struct CasoUF {
    const char* uf;
    int codigo;
  };
  for (const auto& c2 : {CasoUF{"RJ", 33}, CasoUF{"AC", 12}, CasoUF{"DF", 53}, CasoUF{"TO", 17}, CasoUF{"RS", 43}}) {
    ws.SetUF(c2.uf);
    EXPECT_EQ(ws.UF(), c2.uf);
    EXPECT_EQ(ws.UFCodigo(), c2.codigo);
  }

  ws.SetIntervaloTentativas(500);
  EXPECT_EQ(ws.IntervaloTentativas(), 1000u);
  ws.SetIntervaloTentativas(2500);
  EXPECT_EQ(ws.IntervaloTentativas(), 2500u);
  ws.SetTentativas(-1);
  EXPECT_EQ(ws.Tentativas(), 5);
  ws.SetTentativas(0);
  EXPECT_EQ(ws.Tentativas(), 5);
  ws.SetTentativas(3);
  EXPECT_EQ(ws.Tentativas(), 3);
  ws.SetAmbiente(TVozuTipoAmbiente::taProducao);
  EXPECT_EQ(ws.AmbienteCodigo(), 1);

  TGeralConf& g = c.Geral();
  struct CasoFormato {
    const char* dado;
    const char* lido;
  };
  const std::string padrao = cFormatoAlertaPadrao;
  for (const auto& f : {CasoFormato{"Erro", cFormatoAlertaPadrao}, CasoFormato{"", cFormatoAlertaPadrao},
                        CasoFormato{"%msg%", cFormatoAlertaPadrao}, CasoFormato{"%MSG%", "%MSG%"},
                        CasoFormato{"[%TAG%]", "[%TAG%]"}, CasoFormato{"%DESCRICAO%!", "%DESCRICAO%!"}}) {
    g.SetFormatoAlerta(f.dado);
    EXPECT_EQ(g.FormatoAlerta(), f.lido) << f.dado;
  }
  g.SetFormaEmissao(TVozuTipoEmissao::teOffLine);
  EXPECT_EQ(g.FormaEmissaoCodigo(), 9);

  TCertificadosConf& cert = c.Certificados();
  cert.SetNumeroSerie(" ab 12 cd ");
  EXPECT_EQ(cert.NumeroSerie(), "AB12CD");
}

TEST(VozuDFeConfiguracoes, PasswordKeepsItsKeyUntilItChanges) {
  TConfiguracoes c;
  TCertificadosConf& cert = c.Certificados();
  cert.SetSenha("segredo");
  EXPECT_EQ(cert.Senha(), "segredo");
  const std::string chave = cert.ChaveSenha();
  EXPECT_EQ(chave.size(), 9u);  // hhnnsszzz
  std::this_thread::sleep_for(std::chrono::milliseconds(3));
  cert.SetSenha("segredo");
  EXPECT_EQ(cert.ChaveSenha(), chave);
  cert.SetSenha("outra");
  EXPECT_NE(cert.ChaveSenha(), chave);
  EXPECT_EQ(cert.Senha(), "outra");
}

// The INI keys in the order they are written.
const std::vector<std::string> kChavesDFe = {"SSLCryptLib", "SSLHttpLib", "SSLXmlSignLib", "UF",
                                             "TimeZone.Modo", "TimeZone.Str", "URLPFX", "ArquivoPFX",
                                             "DadosPFX", "Senha", "NumeroSerie", "VerificarValidade"};
const std::vector<std::string> kChavesProxy = {"Servidor", "Porta", "Usuario", "Senha"};
const std::vector<std::string> kChavesFamilia = {
    "FormaEmissao",     "SalvarGer",      "ExibirErroSchema",
    "FormatoAlerta",    "RetirarAcentos", "RetirarEspacos",
    "IdentarXML",       "ValidarDigest",  "Ambiente",
    "SalvarWS",         "Timeout",        "TimeoutPorThread",
    "Visualizar",       "AjustaAguardaConsultaRet",
    "AguardarConsultaRet", "IntervaloTentativas", "Tentativas",
    "SSLType",          "QuebradeLinha",  "PathSalvar",
    "PathSchemas",      "IniServicos",    "SalvarArq",
    "AdicionarLiteral", "SepararPorCNPJ", "SepararPorIE",
    "SepararPorModelo", "SepararPorAno",  "SepararPorMes",
    "SepararPorDia",    "Download.PathDownload", "Download.SepararPorNome",
    "IdCSRT",           "CSRT"};

TEST(VozuDFeConfiguracoes, GravarIniWritesTheKeysInTheirSections) {
  TConfiguracoes semSecao;
  TMemIniFile ini1;
  semSecao.GravarIni(ini1);
  EXPECT_EQ(Secoes(ini1), (std::vector<std::string>{"DFe", "Proxy"}));
  EXPECT_EQ(Chaves(ini1, "DFe"), kChavesDFe);
  EXPECT_EQ(Chaves(ini1, "Proxy"), kChavesProxy);

  TConfiguracoes c;
  c.SetSecaoIni("NFe");
  TMemIniFile ini2;
  c.GravarIni(ini2);
  EXPECT_EQ(Secoes(ini2), (std::vector<std::string>{"DFe", "NFe", "Proxy"}));
  EXPECT_EQ(Chaves(ini2, "DFe"), kChavesDFe);
  EXPECT_EQ(Chaves(ini2, "NFe"), kChavesFamilia);
  EXPECT_EQ(ini2.ReadString("DFe", "UF", ""), "SP");
  EXPECT_EQ(ini2.ReadString("NFe", "Ambiente", ""), "1");  // the ordinal of taHomologacao
  EXPECT_EQ(ini2.ReadString("NFe", "SSLType", ""), "5");
  EXPECT_EQ(ini2.ReadString("NFe", "SalvarGer", ""), "1");
  EXPECT_EQ(ini2.ReadString("NFe", "SalvarWS", ""), "0");
  EXPECT_EQ(ini2.ReadString("NFe", "QuebradeLinha", ""), "|");
}

TEST(VozuDFeConfiguracoes, PasswordsInTheIni) {
  // Without ChaveCifraIni and proxy host the cipher leaves the text as it is:
  // the stored value is the password's Base64 alone.
  TConfiguracoes c;
  c.WebServices().SetProxyPass("segredo");
  c.Certificados().SetSenha("1234");
  TMemIniFile ini;
  c.GravarIni(ini);
  EXPECT_EQ(ini.ReadString("Proxy", "Senha", ""), "c2VncmVkbw==");
  EXPECT_EQ(ini.ReadString("DFe", "Senha", ""), "MTIzNA==");
  TConfiguracoes lida;
  lida.LerIni(ini);
  EXPECT_EQ(lida.WebServices().ProxyPass(), "segredo");
  EXPECT_EQ(lida.Certificados().Senha(), "1234");

  // The proxy key is the proxy host when ChaveCifraIni is empty, and
  // ChaveCifraIni otherwise; the certificate's is ChaveCifraIni.
  TConfiguracoes c2;
  c2.WebServices().SetProxyHost("proxy.local");
  c2.WebServices().SetProxyPass("segredo");
  TMemIniFile ini2;
  c2.GravarIni(ini2);
  EXPECT_EQ(ini2.ReadString("Proxy", "Senha", ""),
            vero::foundation::EncodeBase64(vero::foundation::StrCrypt("segredo", "proxy.local")));
  c2.SetChaveCifraIni("chave");
  c2.Certificados().SetSenha("1234");
  TMemIniFile ini3;
  c2.GravarIni(ini3);
  EXPECT_EQ(ini3.ReadString("Proxy", "Senha", ""),
            vero::foundation::EncodeBase64(vero::foundation::StrCrypt("segredo", "chave")));
  EXPECT_EQ(ini3.ReadString("DFe", "Senha", ""),
            vero::foundation::EncodeBase64(vero::foundation::StrCrypt("1234", "chave")));
  EXPECT_NE(ini3.ReadString("DFe", "Senha", ""), "MTIzNA==");
  TConfiguracoes lida2;
  lida2.SetChaveCifraIni("chave");
  lida2.LerIni(ini3);
  EXPECT_EQ(lida2.WebServices().ProxyPass(), "segredo");
  EXPECT_EQ(lida2.Certificados().Senha(), "1234");
}

void PreencherNaoPadrao(TConfiguracoes& c) {
  TGeralConf& g = c.Geral();
  g.SetSSLLib(TSSLLib::libOpenSSL);
  g.SetFormaEmissao(TVozuTipoEmissao::teSVCAN);
  g.SetSalvar(false);
  g.SetExibirErroSchema(false);
  g.SetFormatoAlerta("%TAG%: %MSG%");
  g.SetRetirarAcentos(false);
  g.SetRetirarEspacos(false);
  g.SetIdentarXML(true);
  g.SetValidarDigest(false);
  TWebServicesConf& ws = c.WebServices();
  ws.SetUF("RS");
  ws.TimeZoneConf().SetModoDeteccao(vero::foundation::TTimeZoneModoDeteccao::tzManual);
  ws.TimeZoneConf().SetTimeZoneStr("-04:00");
  ws.SetProxyHost("proxy");
  ws.SetProxyPort("3128");
  ws.SetProxyUser("usuario");
  ws.SetProxyPass("senha do proxy");
  ws.SetAmbiente(TVozuTipoAmbiente::taProducao);
  ws.SetSalvar(true);
  ws.SetTimeOut(9000);
  ws.SetTimeOutPorThread(true);
  ws.SetVisualizar(true);
  ws.SetAjustaAguardaConsultaRet(true);
  ws.SetAguardarConsultaRet(3000);
  ws.SetIntervaloTentativas(4000);
  ws.SetTentativas(7);
  ws.SetSSLType(TSSLType::LT_TLSv1_3);
  ws.SetQuebradeLinha(";");
  TCertificadosConf& cert = c.Certificados();
  cert.SetURLPFX("https://certs.example/c.pfx");
  cert.SetArquivoPFX("/certs/c.pfx");
  cert.SetDadosPFX(std::string("\x30\x82\x00\xff", 4));
  cert.SetSenha("senha do certificado");
  cert.SetNumeroSerie("0A1B2C");
  cert.SetVerificarValidade(false);
  TArquivosConf& arq = c.Arquivos();
  arq.SetPathSalvar("/docs/");
  arq.SetPathSchemas("/schemas/");
  arq.SetIniServicos("/ini/servicos.ini");
  arq.SetSalvar(false);
  arq.SetAdicionarLiteral(true);
  arq.SetSepararPorCNPJ(true);
  arq.SetSepararPorIE(true);
  arq.SetSepararPorModelo(true);
  arq.SetSepararPorAno(true);
  arq.SetSepararPorDia(true);
  arq.DownloadDFe().SetPathDownload("/down/");
  arq.DownloadDFe().SetSepararPorNome(true);
  c.RespTec().SetIdCSRT(2);
  c.RespTec().SetCSRT("G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO");
}

// comLidos: also the values an INI without them clears (PFX data, passwords)
// and those of the family section.
void ConferirNaoPadrao(const TConfiguracoes& c, bool comLidos = true) {
  const TGeralConf& g = c.Geral();
  EXPECT_EQ(g.SSLLib(), TSSLLib::libOpenSSL);
  EXPECT_EQ(g.SSLHttpLib(), TSSLHttpLib::httpOpenSSL);
  EXPECT_EQ(g.FormaEmissao(), TVozuTipoEmissao::teSVCAN);
  EXPECT_FALSE(g.Salvar());
  EXPECT_FALSE(g.ExibirErroSchema());
  EXPECT_EQ(g.FormatoAlerta(), "%TAG%: %MSG%");
  EXPECT_FALSE(g.RetirarAcentos());
  EXPECT_FALSE(g.RetirarEspacos());
  EXPECT_TRUE(g.IdentarXML());
  EXPECT_FALSE(g.ValidarDigest());
  const TWebServicesConf& ws = c.WebServices();
  EXPECT_EQ(ws.UF(), "RS");
  EXPECT_EQ(ws.UFCodigo(), 43);
  EXPECT_EQ(ws.TimeZoneConf().ModoDeteccao(), vero::foundation::TTimeZoneModoDeteccao::tzManual);
  EXPECT_EQ(ws.TimeZoneConf().TimeZoneStr(), "-04:00");
  EXPECT_EQ(ws.ProxyHost(), "proxy");
  EXPECT_EQ(ws.ProxyPort(), "3128");
  EXPECT_EQ(ws.ProxyUser(), "usuario");
  if (comLidos) {
    EXPECT_EQ(ws.ProxyPass(), "senha do proxy");
  }
  EXPECT_EQ(ws.Ambiente(), TVozuTipoAmbiente::taProducao);
  EXPECT_TRUE(ws.Salvar());
  EXPECT_EQ(ws.TimeOut(), 9000);
  EXPECT_TRUE(ws.TimeOutPorThread());
  EXPECT_TRUE(ws.Visualizar());
  EXPECT_TRUE(ws.AjustaAguardaConsultaRet());
  EXPECT_EQ(ws.AguardarConsultaRet(), 3000u);
  EXPECT_EQ(ws.IntervaloTentativas(), 4000u);
  EXPECT_EQ(ws.Tentativas(), 7);
  EXPECT_EQ(ws.SSLType(), TSSLType::LT_TLSv1_3);
  EXPECT_EQ(ws.QuebradeLinha(), ";");
  const TCertificadosConf& cert = c.Certificados();
  EXPECT_EQ(cert.URLPFX(), "https://certs.example/c.pfx");
  EXPECT_EQ(cert.ArquivoPFX(), "/certs/c.pfx");
  if (comLidos) {
    EXPECT_EQ(cert.DadosPFX(), std::string("\x30\x82\x00\xff", 4));
    EXPECT_EQ(cert.Senha(), "senha do certificado");
  }
  EXPECT_EQ(cert.NumeroSerie(), "0A1B2C");
  EXPECT_FALSE(cert.VerificarValidade());
  if (comLidos) {
    const TArquivosConf& arq = c.Arquivos();
    EXPECT_EQ(arq.PathSalvar(), "/docs/");
    EXPECT_EQ(arq.PathSchemas(), "/schemas/");
    EXPECT_EQ(arq.IniServicos(), "/ini/servicos.ini");
    EXPECT_FALSE(arq.Salvar());
    EXPECT_TRUE(arq.AdicionarLiteral());
    EXPECT_TRUE(arq.SepararPorCNPJ());
    EXPECT_TRUE(arq.SepararPorIE());
    EXPECT_TRUE(arq.SepararPorModelo());
    EXPECT_TRUE(arq.SepararPorAno());
    EXPECT_TRUE(arq.SepararPorMes());
    EXPECT_TRUE(arq.SepararPorDia());
    EXPECT_EQ(arq.DownloadDFe().PathDownload(), "/down/");
    EXPECT_TRUE(arq.DownloadDFe().SepararPorNome());
    EXPECT_EQ(c.RespTec().IdCSRT(), 2);
    EXPECT_EQ(c.RespTec().CSRT(), "G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO");
  }
}

TEST(VozuDFeConfiguracoes, IniRoundTripAndAssign) {
  TConfiguracoes origem;
  origem.SetSecaoIni("NFe");
  origem.SetChaveCifraIni("k3y");
  PreencherNaoPadrao(origem);
  ConferirNaoPadrao(origem);

  TMemIniFile ini;
  origem.GravarIni(ini);
  TConfiguracoes lida;
  lida.SetSecaoIni("NFe");
  lida.SetChaveCifraIni("k3y");
  lida.LerIni(ini, true);
  ConferirNaoPadrao(lida);

  // Without a family section only the shared keys come back.
  TConfiguracoes semSecao;
  semSecao.SetChaveCifraIni("k3y");
  semSecao.LerIni(ini);
  EXPECT_EQ(semSecao.WebServices().UF(), "RS");
  EXPECT_EQ(semSecao.WebServices().Ambiente(), TVozuTipoAmbiente::taHomologacao);
  EXPECT_EQ(semSecao.Certificados().Senha(), "senha do certificado");

  TConfiguracoes copia;
  copia.SetSecaoIni("CTe");
  copia.Assign(origem);
  ConferirNaoPadrao(copia);
  EXPECT_EQ(copia.SecaoIni(), "CTe");
  EXPECT_EQ(copia.ChaveCifraIni(), "");
  EXPECT_EQ(copia.Arquivos().OrdenacaoPath().Count(), 0);
}

TEST(VozuDFeConfiguracoes, LerIniKeepsWhatIsMissingButClearsPFXAndPasswords) {
  TConfiguracoes c;
  c.SetSecaoIni("NFe");
  PreencherNaoPadrao(c);
  TMemIniFile vazio;
  c.LerIni(vazio);
  ConferirNaoPadrao(c, false);
  EXPECT_EQ(c.Arquivos().PathSalvar(), "/docs/");
  EXPECT_EQ(c.RespTec().IdCSRT(), 2);
  EXPECT_EQ(c.Certificados().Senha(), "");
  EXPECT_EQ(c.Certificados().DadosPFX(), "");
  PreencherNaoPadrao(c);

  // DadosPFX and both passwords are read with an empty default.
  TMemIniFile parcial;
  parcial.WriteString("DFe", "UF", "PR");
  c.LerIni(parcial);
  EXPECT_EQ(c.WebServices().UF(), "PR");
  EXPECT_EQ(c.Certificados().DadosPFX(), "");
  EXPECT_EQ(c.Certificados().Senha(), "");
  EXPECT_EQ(c.WebServices().ProxyPass(), "");
  EXPECT_EQ(c.Certificados().ArquivoPFX(), "/certs/c.pfx");
  EXPECT_EQ(c.WebServices().TimeOut(), 9000);
}

TEST(VozuDFeConfiguracoes, EnvironmentOutsideZeroAndOne) {
  TMemIniFile ini;
  ini.WriteString("DFe", "UF", "BA");
  ini.WriteString("Proxy", "Servidor", "p");
  ini.WriteString("NFe", "Ambiente", "2");
  ini.WriteString("NFe", "SalvarWS", "1");
  ini.WriteString("NFe", "IdCSRT", "9");

  TConfiguracoes c;
  c.SetSecaoIni("NFe");
  try {
    c.LerIni(ini, true);
    ADD_FAILURE() << "no exception";
  } catch (const vero::foundation::EVozuConversaoEnumeradoException& e) {
    EXPECT_EQ(e.Message(), "2 não é valor válido para TVozuTipoAmbiente");
  }
  // Read before the environment: kept; after it: not read.
  EXPECT_EQ(c.WebServices().UF(), "BA");
  EXPECT_EQ(c.WebServices().ProxyHost(), "p");
  EXPECT_FALSE(c.WebServices().Salvar());
  EXPECT_EQ(c.RespTec().IdCSRT(), 0);

  for (const char* valor : {"-1", "7"}) {
    ini.WriteString("NFe", "Ambiente", valor);
    EXPECT_THROW(c.LerIni(ini, true), vero::foundation::EVozuConversaoEnumeradoException) << valor;
  }
  // Without the check an ordinal of no environment is left aside.
  ini.WriteString("NFe", "Ambiente", "2");
  c.LerIni(ini, false);
  EXPECT_EQ(c.WebServices().Ambiente(), TVozuTipoAmbiente::taHomologacao);
  EXPECT_TRUE(c.WebServices().Salvar());
  ini.WriteString("NFe", "Ambiente", "0");
  c.LerIni(ini, true);
  EXPECT_EQ(c.WebServices().Ambiente(), TVozuTipoAmbiente::taProducao);
  EXPECT_EQ(c.RespTec().IdCSRT(), 9);
}

TEST(VozuDFeConfiguracoes, OwnerMustBeADocumentComponent) {
  vero::rtl::TComponent outro;
  try {
    TConfiguracoes c(&outro);
    ADD_FAILURE() << "no exception";
  } catch (const EVozuDFeException& e) {
    EXPECT_EQ(e.Message(), "Owner de TConfiguracoes deve ser do tipo TVozuDFe");
  }
  EXPECT_EQ(outro.ComponentCount(), 0);
  TVozuDFe dfe;
  TConfiguracoes c(&dfe);
  EXPECT_EQ(c.DFe(), &dfe);
}

TEST(VozuDFeConfiguracoes, SettersReachTheComponentsFacade) {
  TVozuDFe dfe;
  TConfiguracoes& c = dfe.Configuracoes();
  TDFeSSL& ssl = dfe.SSL();
  EXPECT_EQ(ssl.TimeOut(), 5000);

  c.WebServices().SetProxyHost("proxy");
  c.WebServices().SetProxyPort("8080");
  c.WebServices().SetProxyUser("u");
  c.WebServices().SetProxyPass("p");
  c.WebServices().SetTimeOut(12000);
  c.WebServices().SetTimeOutPorThread(true);
  c.WebServices().SetSSLType(TSSLType::LT_TLSv1_3);
  c.Certificados().SetNumeroSerie("ab cd");
  EXPECT_EQ(ssl.NumeroSerie(), "ABCD");
  c.Certificados().SetSenha("pin");
  // A file source replaces the serial number in the facade.
  c.Certificados().SetArquivoPFX("/x/c.pfx");
  EXPECT_EQ(ssl.ProxyHost(), "proxy");
  EXPECT_EQ(ssl.ProxyPort(), "8080");
  EXPECT_EQ(ssl.ProxyUser(), "u");
  EXPECT_EQ(ssl.ProxyPass(), "p");
  EXPECT_EQ(ssl.TimeOut(), 12000);
  EXPECT_TRUE(ssl.TimeOutPorThread());
  EXPECT_EQ(ssl.SSLType(), TSSLType::LT_TLSv1_3);
  EXPECT_EQ(ssl.NumeroSerie(), "");
  EXPECT_EQ(ssl.Senha(), "pin");
  EXPECT_EQ(ssl.ArquivoPFX(), "/x/c.pfx");

  c.Geral().SetSSLLib(TSSLLib::libOpenSSL);
  EXPECT_EQ(ssl.SSLCryptLib(), TSSLCryptLib::cryOpenSSL);
  EXPECT_EQ(ssl.SSLHttpLib(), TSSLHttpLib::httpOpenSSL);
  EXPECT_EQ(ssl.SSLXmlSignLib(), TSSLXmlSignLib::xsLibXml2);

  // A library the facade refuses: the setter fails before storing, and the
  // combination is derived again afterwards.
  EXPECT_ANY_THROW(c.Geral().SetSSLLib(TSSLLib::libCapicom));
  EXPECT_EQ(c.Geral().SSLCryptLib(), TSSLCryptLib::cryOpenSSL);
  EXPECT_EQ(c.Geral().SSLLib(), TSSLLib::libOpenSSL);
  c.Geral().SetSSLHttpLib(TSSLHttpLib::httpNone);
  EXPECT_EQ(c.Geral().SSLLib(), TSSLLib::libCustom);
}

// The environment's proxy while the configuration names none.
class ProxyDoAmbiente : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* v : kVariaveis) {
      const char* atual = std::getenv(v);
      salvas.emplace_back(v, atual ? std::optional<std::string>(atual) : std::nullopt);
      unsetenv(v);
    }
  }
  void TearDown() override {
    for (const auto& [nome, valor] : salvas) {
      if (valor)
        setenv(nome.c_str(), valor->c_str(), 1);
      else
        unsetenv(nome.c_str());
    }
  }
  static constexpr const char* kVariaveis[] = {"https_proxy", "HTTPS_PROXY", "http_proxy", "HTTP_PROXY", "no_proxy",
                                               "NO_PROXY"};
  std::vector<std::pair<std::string, std::optional<std::string>>> salvas;
};

// The environment's proxy keeps the environment's exceptions; a configured
// proxy has none.
TEST_F(ProxyDoAmbiente, ExceptionsOnlyForTheEnvironmentsProxy) {
  setenv("https_proxy", "http://proxy.env:3128", 1);
  setenv("NO_PROXY", "intranet.local,.sefaz.test", 1);
  TVozuDFe dfe;
  EXPECT_EQ(dfe.SSL().ProxyHost(), "proxy.env");
  EXPECT_EQ(dfe.SSL().ProxyExcecoes(), "intranet.local,.sefaz.test");
  dfe.Configuracoes().WebServices().SetProxyHost("proxy.cfg");
  EXPECT_EQ(dfe.SSL().ProxyExcecoes(), "");
  unsetenv("https_proxy");
  dfe.Configuracoes().WebServices().SetProxyHost("");
  EXPECT_EQ(dfe.SSL().ProxyHost(), "");
  EXPECT_EQ(dfe.SSL().ProxyExcecoes(), "");
}

TEST_F(ProxyDoAmbiente, FillsTheFacadeWhileTheConfigurationHasNone) {
  setenv("HTTP_PROXY", "http://outro:1", 1);
  setenv("https_proxy", "http://usu%40rio:s%3Anha@proxy.env:3128/", 1);
  TVozuDFe dfe;
  TDFeSSL& ssl = dfe.SSL();
  EXPECT_EQ(ssl.ProxyHost(), "proxy.env");
  EXPECT_EQ(ssl.ProxyPort(), "3128");
  EXPECT_EQ(ssl.ProxyUser(), "usu@rio");
  EXPECT_EQ(ssl.ProxyPass(), "s:nha");
  // The configuration keeps its own (empty) values for the INI.
  EXPECT_EQ(dfe.Configuracoes().WebServices().ProxyHost(), "");

  TWebServicesConf& ws = dfe.Configuracoes().WebServices();
  ws.SetProxyHost("proxy.cfg");
  EXPECT_EQ(ssl.ProxyHost(), "proxy.cfg");
  EXPECT_EQ(ssl.ProxyPort(), "");
  EXPECT_EQ(ssl.ProxyUser(), "");
  ws.SetProxyPort("8080");
  EXPECT_EQ(ssl.ProxyPort(), "8080");
  ws.SetProxyHost("");
  EXPECT_EQ(ssl.ProxyHost(), "proxy.env");

  unsetenv("https_proxy");
  setenv("http_proxy", "[::1]:8118", 1);
  TVozuDFe dfe2;
  EXPECT_EQ(dfe2.SSL().ProxyHost(), "[::1]");
  EXPECT_EQ(dfe2.SSL().ProxyPort(), "8118");
  unsetenv("http_proxy");
  unsetenv("HTTP_PROXY");
  TVozuDFe dfe3;
  EXPECT_EQ(dfe3.SSL().ProxyHost(), "");
}

// A family's tree with a derived branch and its own resource name.
class TGeralConfFamilia : public TGeralConf {
 public:
  using TGeralConf::TGeralConf;
  int VersaoDF = 4;
};

class TConfiguracoesFamilia : public TConfiguracoes {
 public:
  explicit TConfiguracoesFamilia(vero::rtl::TComponent* AOwner) : TConfiguracoes(AOwner) {
    SetSecaoIni("Familia");
  }

 protected:
  std::unique_ptr<TGeralConf> CreateGeralConf() override { return std::make_unique<TGeralConfFamilia>(this); }
  std::unique_ptr<TWebServicesConf> CreateWebServicesConf() override {
    auto ws = TConfiguracoes::CreateWebServicesConf();
    ws->SetNomeRecursoServicos("VozuFamiliaTesteServicos");
    return ws;
  }
};

class TVozuFamilia : public TVozuDFe {
 public:
  using TVozuDFe::TVozuDFe;

 protected:
  std::unique_ptr<TConfiguracoes> CreateConfiguracoes() override {
    return std::make_unique<TConfiguracoesFamilia>(this);
  }
};

TEST(VozuDFeConfiguracoes, FamiliesDeriveTheTreeAndItsBranches) {
  TVozuFamilia dfe;
  EXPECT_NE(dynamic_cast<TConfiguracoesFamilia*>(&dfe.Configuracoes()), nullptr);
  EXPECT_EQ(dfe.Configuracoes().Name(), "Configuracoes");
  auto* geral = dynamic_cast<TGeralConfFamilia*>(&dfe.Configuracoes().Geral());
  ASSERT_NE(geral, nullptr);
  EXPECT_EQ(geral->VersaoDF, 4);
  EXPECT_EQ(dfe.Configuracoes().SecaoIni(), "Familia");
  // The folders default under the program folder while a component owns the tree.
  const std::string programa = vero::foundation::ApplicationPath();
  EXPECT_EQ(dfe.Configuracoes().Arquivos().PathSalvar(), programa + "Docs/");
  EXPECT_EQ(dfe.Configuracoes().Arquivos().PathSchemas(), programa + "Schemas/");
  EXPECT_EQ(dfe.Configuracoes().Arquivos().IniServicos(), programa + "VozuFamiliaTesteServicos.ini");
}

TEST(VozuDFeConfiguracoes, ServiceParamsFromFileOrResource) {
  testes::PastaTemporaria pasta;
  RegistrarRecurso("VozuFamiliaTesteServicos", "[NFe_SP_H]\r\nServico_4.00=https://recurso\r\n");
  TVozuFamilia dfe;
  TWebServicesConf& ws = dfe.Configuracoes().WebServices();

  // A file named by IniServicos wins over the resource ...
  const std::string arquivo = pasta / "servicos.ini";
  testes::EscreverArquivo(arquivo, "[NFe_SP_H]\r\nServico_4.00=https://arquivo\r\n");
  dfe.Configuracoes().Arquivos().SetIniServicos(" " + arquivo + " ");
  ws.LerParams();
  EXPECT_EQ(ws.Params().Values("Servico_4.00"), "https://arquivo");
  // ... an empty or missing one falls back to it.
  testes::EscreverArquivo(arquivo, "");
  ws.LerParams();
  EXPECT_EQ(ws.Params().Values("Servico_4.00"), "https://recurso");
  dfe.Configuracoes().Arquivos().SetIniServicos(pasta / "nenhum.ini");
  ws.LerParams();
  EXPECT_EQ(ws.Params().Values("Servico_4.00"), "https://recurso");

  // No resource of that name: the resource-not-found error.
  ws.SetNomeRecursoServicos("SemRecursoAlgum");
  try {
    ws.LerParams();
    ADD_FAILURE() << "no exception";
  } catch (const EResNotFound& e) {
    EXPECT_EQ(e.Message(), "Resource SemRecursoAlgum not found");
  }
}

// Every family reads the user's replacing address file the same way: a pipe
// is refused at once instead of holding the program, and so is a file over
// the size limit.
TEST(VozuDFeConfiguracoes, ServiceParamsFileMustBeARegularFileOfBoundedSize) {
  testes::PastaTemporaria pasta;
  RegistrarRecurso("VozuFamiliaTesteServicos", "[NFe_SP_H]\r\nServico_4.00=https://recurso\r\n");
  TVozuFamilia dfe;
  TWebServicesConf& ws = dfe.Configuracoes().WebServices();

  const std::string fila = pasta / "fila.ini";
  ASSERT_EQ(::mkfifo(fila.c_str(), 0600), 0);
  dfe.Configuracoes().Arquivos().SetIniServicos(fila);
  try {
    ws.LerParams();
    ADD_FAILURE() << "no exception";
  } catch (const vero::rtl::Exception& e) {
    EXPECT_EQ(e.Message(), "Arquivo " + fila + " não é um arquivo comum");
  }

  const std::string grande = pasta / "grande.ini";
  testes::EscreverArquivo(grande, "[NFe_SP_H]\r\nServico_4.00=https://arquivo-grande-demais\r\n");
  dfe.Configuracoes().Arquivos().SetIniServicos(grande);
  vero::rtl::DefinirLimiteArquivoComum(16);
  try {
    ws.LerParams();
    ADD_FAILURE() << "no exception";
  } catch (const vero::rtl::Exception& e) {
    EXPECT_NE(e.Message().find("excede o tamanho máximo de 16"), std::string::npos) << e.Message();
  }
  vero::rtl::DefinirLimiteArquivoComum(0);
  ws.LerParams();
  EXPECT_EQ(ws.Params().Values("Servico_4.00"), "https://arquivo-grande-demais");
}

}  // namespace
}  // namespace vero::documents
