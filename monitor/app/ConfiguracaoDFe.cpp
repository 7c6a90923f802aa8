// The store's document settings into the document components: the part
// every family shares, then the family's own.

#include <filesystem>
#include <functional>
#include <string>

#include "documents/core/dfe/VozuDFe.h"
#include "documents/core/dfe/VozuDFeConfiguracoes.h"
#include "documents/core/vknConversao.h"
#include "documents/core/vknConversaoNFe.h"
#include "documents/core/vkteConversaoCTe.h"
#include "documents/cte/ViriZIr.h"
#include "documents/cte/ViriZIrConfiguracoes.h"
#include "documents/core/vkmdfeConversaoMDFe.h"
#include "documents/mdfe/VozuMDFe.h"
#include "documents/bpe/VozuBPe.h"
#include "documents/blocox/VozuBlocoX.h"
#include "documents/core/vkgnreConversaoGNRE.h"
#include "documents/gnre/VozuGNRE.h"
#include "documents/esocial/VozuZarpeSocial.h"
#include "documents/core/vknConversaoReinf.h"
#include "documents/reinf/VozuReinf.h"
#include "documents/core/DedoVAdConversao.h"
#include "documents/mdfe/VozuMDFeConfiguracoes.h"
#include "documents/nfe/VozuNFe.h"
#include "documents/nfe/VozuNFeConfiguracoes.h"
#include "documents/nfse/VozuNFSeX.h"
#include "documents/nfse/VozuNFSeXConfiguracoes.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/SysUtils.h"
#include "monitor/app/ConfiguracaoServicos.h"
#include "monitor/app/FrmVeroRevaruz.h"
#include "monitor/app/NFSeMonitor.h"
#include "monitor/config/CopiaConfig.h"
#include "monitor/config/VeroRevaruzConfig.h"
#include "services/gtin/VozuGTIN.h"

namespace vero::monitor {

namespace {

using namespace vero::documents;

// A library the component refuses falls back to the default one, with a
// line in the log; the push goes on. An ordinal outside the enumeration is
// refused here: the component would be left without a back-end.
template <class E>
void AplicarBiblioteca(TFrmVeroRevaruz& janela, int32_t ordinal, E padrao, std::string_view nomePadrao,
                       const std::function<void(E)>& definir) {
  try {
    if (ordinal < 0 || NomeDe(static_cast<E>(ordinal)).empty())
      throw vero::rtl::Exception("Valor fora da enumeração: " + vero::rtl::IntToStr(ordinal));
    definir(static_cast<E>(ordinal));
  } catch (const std::exception& e) {
    try {
      definir(padrao);
    } catch (const std::exception&) {
      // Neither is available here: the component keeps what it had.
    }
    janela.GravarLog(std::string(e.what()) + "\r\n" + "Será utilizado a configuração padrão SSL: " +
                     std::string(nomePadrao) + " !");
  }
}

// Waiting times below 1000 are seconds, from 1000 on milliseconds.
uint32_t Milissegundos(int32_t valor) { return valor < 1000 ? static_cast<uint32_t>(valor) * 1000 : static_cast<uint32_t>(valor); }

// Walked after the libraries are chosen: a library change resets what the
// certificate settings gave the back-end.
constexpr TCopiaConfig<TDFeConfig, TConfiguracoes> kCopiaDFe[] = {
    VERO_COPIA_SET(c.VozuNFeMonitor.ValidarDigest, p.Geral().SetValidarDigest),
    VERO_COPIA_SET(c.VozuNFeMonitor.RetirarAcentos, p.Geral().SetRetirarAcentos),
    VERO_COPIA_SET(c.VozuNFeMonitor.RetirarEspacos, p.Geral().SetRetirarEspacos),
    VERO_COPIA_SET(c.Certificado.ArquivoPFX, p.Certificados().SetArquivoPFX),
    VERO_COPIA_SET(c.Certificado.URLPFX, p.Certificados().SetURLPFX),
    VERO_COPIA_SET(c.Certificado.NumeroSerie, p.Certificados().SetNumeroSerie),
    VERO_COPIA_SET(c.Certificado.Senha, p.Certificados().SetSenha),
    VERO_COPIA_SET(c.Certificado.VerificarValidade, p.Certificados().SetVerificarValidade),
    VERO_COPIA_SET(c.WebService.UF, p.WebServices().SetUF),
    VERO_COPIA_SET(c.Geral.Salvar, p.WebServices().SetSalvar),
    VERO_COPIA_SET(c.WebService.AjustarAut, p.WebServices().SetAjustaAguardaConsultaRet),
    VERO_COPIA_SET(c.Proxy.Host, p.WebServices().SetProxyHost),
    VERO_COPIA_SET(c.Proxy.Porta, p.WebServices().SetProxyPort),
    VERO_COPIA_SET(c.Proxy.User, p.WebServices().SetProxyUser),
    VERO_COPIA_SET(c.Proxy.Pass, p.WebServices().SetProxyPass),
    VERO_COPIA_SET(c.Geral.PathSalvar, p.Arquivos().SetPathSalvar),
    VERO_COPIA_SET(c.Arquivos.PastaMensal, p.Arquivos().SetSepararPorMes),
    VERO_COPIA_SET(c.Arquivos.AddLiteral, p.Arquivos().SetAdicionarLiteral),
    VERO_COPIA_SET(c.Arquivos.SepararPorCNPJ, p.Arquivos().SetSepararPorCNPJ),
    VERO_COPIA_SET(c.Arquivos.SepararPorModelo, p.Arquivos().SetSepararPorModelo),
    VERO_COPIA_SET(c.RespTecnico.CSRT, p.RespTec().SetCSRT),
};

void AplicarComum(TConfiguracoes& conf, TFrmVeroRevaruz& janela) {
  const TDFeConfig& d = janela.ValoresPaginas().DFe;
  TGeralConf& geral = conf.Geral();
  geral.SetSalvar(d.Geral.Salvar);
  AplicarBiblioteca<TSSLLib>(janela, d.Certificado.SSLLib, TSSLLib::libWinCrypt, "libWinCrypt",
                             [&](TSSLLib v) { geral.SetSSLLib(v); });
  // A library key at 0 (none) names no library: the one SSLLib chose stays.
  // The keys default to 0 under SSLLib 4, and with none no certificate
  // loads, nothing is signed and nothing sent. The Windows library values
  // select the OpenSSL, libcurl and libxml2 back-ends that stand in for
  // them (TDFeSSL).
  if (d.Certificado.CryptLib != 0)
    AplicarBiblioteca<TSSLCryptLib>(janela, d.Certificado.CryptLib, TSSLCryptLib::cryWinCrypt, "cryWinCrypt",
                                    [&](TSSLCryptLib v) { geral.SetSSLCryptLib(v); });
  if (d.Certificado.HttpLib != 0)
    AplicarBiblioteca<TSSLHttpLib>(janela, d.Certificado.HttpLib, TSSLHttpLib::httpWinHttp, "httpWinHttp",
                                   [&](TSSLHttpLib v) { geral.SetSSLHttpLib(v); });
  if (d.Certificado.XmlSignLib != 0)
    AplicarBiblioteca<TSSLXmlSignLib>(janela, d.Certificado.XmlSignLib, TSSLXmlSignLib::xsLibXml2, "xsLibXml2",
                                      [&](TSSLXmlSignLib v) { geral.SetSSLXmlSignLib(v); });
  // Saving on before the folder is named.
  conf.Arquivos().SetSalvar(true);
  CopiarParaComponente(kCopiaDFe, d, conf);

  TWebServicesConf& ws = conf.WebServices();
  ws.SetAmbiente(d.WebService.Ambiente == 0 ? VozuDFeConversao::TVozuTipoAmbiente::taProducao
                                            : VozuDFeConversao::TVozuTipoAmbiente::taHomologacao);
  ws.SetTimeOut(d.VozuNFeMonitor.TimeoutWebService * 1000);
  const int32_t modo = d.WebService.TimeZoneMode;
  if (modo >= 0 && modo <= 2) ws.TimeZoneConf().SetModoDeteccao(static_cast<vero::foundation::TTimeZoneModoDeteccao>(modo));
  ws.SetQuebradeLinha(vero::rtl::Trim(d.VozuNFeMonitor.QuebraDeLinha).empty() ? std::string("|")
                                                                              : d.VozuNFeMonitor.QuebraDeLinha);
  ws.TimeZoneConf().SetTimeZoneStr(d.WebService.TimeZoneStr);
  if (!vero::rtl::Trim(d.WebService.Aguardar).empty())
    ws.SetAguardarConsultaRet(Milissegundos(vero::rtl::StrToInt(vero::rtl::Trim(d.WebService.Aguardar))));
  if (!vero::rtl::Trim(d.WebService.Tentativas).empty())
    ws.SetTentativas(vero::rtl::StrToInt(vero::rtl::Trim(d.WebService.Tentativas)));
  if (!vero::rtl::Trim(d.WebService.Intervalo).empty())
    ws.SetIntervaloTentativas(Milissegundos(vero::rtl::StrToInt(vero::rtl::Trim(d.WebService.Intervalo))));

  if (!d.RespTecnico.idCSRT.empty()) conf.RespTec().SetIdCSRT(vero::rtl::StrToIntDef(d.RespTecnico.idCSRT, 0));
}

// The downloads' folder and naming, shared by the families that download.
void AplicarDownload(TArquivosConf& arquivos, const TDFeConfig& d) {
  arquivos.DownloadDFe().SetPathDownload(d.Arquivos.PathDonwload);
  arquivos.DownloadDFe().SetSepararPorNome(d.Arquivos.SepararPorNome);
}

bool TemSchemas(const std::string& pasta) {
  std::error_code erro;
  for (std::filesystem::directory_iterator it(pasta, erro), fim; !erro && it != fim; it.increment(erro)) {
    if (it->is_regular_file(erro) && vero::rtl::SameText(it->path().extension().string(), ".xsd")) return true;
  }
  return false;
}

// The family's sub-folder of the schema folder, when it exists. A folder
// that is not there yet still replaces a kept one that holds no schema
// either: schemas placed there later are then found without a restart,
// and a failed look-up names the folder to put them in.
void AplicarSchemas(TConfiguracoes& conf, TFrmVeroRevaruz& janela, const char* pastaFamilia) {
  const std::string candidata =
      vero::rtl::IncludeTrailingPathDelimiter(janela.ValoresPaginas().DFe.Arquivos.PathSchemasDFe) + pastaFamilia;
  std::error_code erro;
  if (std::filesystem::is_directory(candidata, erro) || !TemSchemas(conf.Arquivos().PathSchemas()))
    conf.Arquivos().SetPathSchemas(candidata);
}

}  // namespace

void AplicarConfiguracaoNFe(vero::documents::nfe::TVozuNFe& nfe, TFrmVeroRevaruz& janela) {
  using namespace vero::documents::nfe;
  const TDFeConfig& d = janela.ValoresPaginas().DFe;
  TConfiguracoesNFe& conf = nfe.Configuracoes();
  // The CSC is enciphered in the component's own INI with the monitor's key.
  conf.SetChaveCifraIni(janela.ValoresPaginas().ChaveCifra());
  AplicarComum(conf, janela);

  bool ok = false;
  const auto forma = vknConversao::StrToTpEmis(ok, vero::rtl::IntToStr(d.WebService.FormaEmissaoNFe + 1));
  if (ok) conf.Geral().SetFormaEmissao(forma);
  const auto versao = vknConversaoNFe::StrToVersaoDF(ok, d.WebService.Versao);
  if (ok) conf.Geral().SetVersaoDF(versao);
  const auto versaoQR = vknConversaoNFe::StrToVersaoQrCode(ok, d.WebService.VersaoQRCode);
  if (ok) conf.Geral().SetVersaoQRCode(versaoQR);
  conf.Geral().SetAtualizarXMLCancelado(d.Arquivos.AtualizarXMLCancelado);
  conf.Geral().SetIdCSC(d.NFCe.IdToken);
  conf.Geral().SetCSC(d.NFCe.Token);

  conf.Arquivos().SetIniServicos(d.VozuNFeMonitor.ArquivoWebServices);
  conf.Arquivos().SetEmissaoPathNFe(d.Arquivos.EmissaoPathNFe);
  conf.Arquivos().SetSalvarEvento(d.Arquivos.SalvarCCeCanPathEvento);
  conf.Arquivos().SetPathNFe(d.Arquivos.PathNFe);
  conf.Arquivos().SetPathInu(d.Arquivos.PathInu);
  conf.Arquivos().SetPathEvento(d.Arquivos.PathEvento);
  AplicarDownload(conf.Arquivos(), d);
  conf.Arquivos().SetSalvarApenasNFeProcessadas(d.Arquivos.SalvarApenasNFesAutorizadas);
  conf.Arquivos().SetNormatizarMunicipios(d.Arquivos.NormatizarMunicipios);

  conf.Geral().SetCamposFatObrigatorios(d.WebService.CamposFatObrig);
  const int32_t tag938 = d.WebService.ForcarGerarTagRejeicao938;
  if (tag938 >= 0 && tag938 <= static_cast<int32_t>(vknConversaoNFe::TForcarGeracaoTag::fgtSempre))
    conf.Geral().SetForcarGerarTagRejeicao938(static_cast<vknConversaoNFe::TForcarGeracaoTag>(tag938));
  AplicarSchemas(conf, janela, "NFe");
}

void AplicarConfiguracaoCTe(vero::documents::cte::TViriZIr& cte, TFrmVeroRevaruz& janela) {
  using namespace vero::documents::cte;
  const TDFeConfig& d = janela.ValoresPaginas().DFe;
  TConfiguracoesCTe& conf = cte.Configuracoes();
  AplicarComum(conf, janela);

  bool ok = false;
  const auto forma = vknConversao::StrToTpEmis(ok, vero::rtl::IntToStr(d.WebService.FormaEmissaoCTe + 1));
  if (ok) conf.Geral().SetFormaEmissao(forma);
  const auto versao = vkteConversaoCTe::StrToVersaoCTe(ok, d.WebService.VersaoCTe);
  if (ok) conf.Geral().SetVersaoDF(versao);

  conf.Arquivos().SetIniServicos(d.VozuNFeMonitor.ArquivoWebServicesCTe);
  conf.Arquivos().SetEmissaoPathCTe(d.Arquivos.EmissaoPathNFe);
  conf.Arquivos().SetSalvarEvento(d.Arquivos.SalvarCCeCanPathEvento);
  conf.Arquivos().SetPathCTe(d.Arquivos.PathNFe);
  conf.Arquivos().SetPathInu(d.Arquivos.PathInu);
  conf.Arquivos().SetPathEvento(d.Arquivos.PathEvento);
  AplicarDownload(conf.Arquivos(), d);
  conf.Arquivos().SetSalvarApenasCTeProcessados(d.Arquivos.SalvarApenasNFesAutorizadas);
  conf.Arquivos().SetNormatizarMunicipios(d.Arquivos.NormatizarMunicipios);
  AplicarSchemas(conf, janela, "CTe");
}

void AplicarConfiguracaoNFSe(vero::documents::nfse::TVozuNFSeX& nfse, TFrmVeroRevaruz& janela) {
  using namespace vero::documents::nfse;
  const TDFeConfig& d = janela.ValoresPaginas().DFe;
  const TNFSeConfig& n = janela.ValoresPaginas().NFSe;
  TConfiguracoesNFSe& conf = nfse.Configuracoes();
  AplicarComum(conf, janela);

  conf.Arquivos().SetIniServicos(d.VozuNFeMonitor.ArquivoWebServicesNFSe);
  TGeralConfNFSe& geral = conf.Geral();
  // The NFS-e family takes the NF-e's emission form, by its ordinal.
  if (d.WebService.FormaEmissaoNFe >= 0)
    geral.SetFormaEmissao(static_cast<VozuDFeConversao::TVozuTipoEmissao>(d.WebService.FormaEmissaoNFe));
  geral.SetConsultaLoteAposEnvio(n.ConsultarLoteAposEnvio);
  geral.SetConsultaAposCancelar(n.ConsultarAposCancelar);
  geral.SetMontarPathSchema(n.MontarAutoPathSchema);
  geral.SetCNPJPrefeitura(n.CNPJPrefeitura);

  TEmitenteConfNFSe& emitente = geral.Emitente();
  emitente.CNPJ = n.CNPJEmitente;
  emitente.InscMun = n.IMEmitente;
  emitente.RazSocial = n.NomeEmitente;
  emitente.WSUser = n.Usuario;
  emitente.WSSenha = n.Senha;
  emitente.WSChaveAcesso = n.ChaveAcesso;
  emitente.WSChaveAutoriz = n.ChaveAutenticacao;
  emitente.WSFraseSecr = n.FraseSecreta;
  TDadosEmitente& dados = emitente.DadosEmitente;
  dados.InscricaoEstadual = n.IEEmitente;
  dados.Endereco = n.EnderecoEmitente;
  dados.Numero = n.NumeroEmitente;
  dados.Bairro = n.BairroEmitente;
  dados.Complemento = n.ComplementoEmitente;
  dados.CEP = n.CEPEmitente;
  dados.UF = n.UFMunicipio;
  dados.Municipio = n.NomeMunicipio;
  dados.Email = n.EmailEmitente;
  dados.Telefone = n.FoneEmitente;

  conf.Arquivos().SetNomeLongoNFSe(n.NomeLongoNFSe);
  conf.Arquivos().SetEmissaoPathNFSe(d.Arquivos.EmissaoPathNFe);
  conf.Arquivos().SetPathNFSe(d.Arquivos.PathNFe);
  conf.Arquivos().SetPathGer(d.Arquivos.PathNFe);
  conf.Arquivos().SetPathSalvar(d.Geral.PathSalvar);
  AplicarSchemas(conf, janela, "NFSe");

  geral.SetValidarSchema(n.ValidarSchema);

  geral.SetLayoutNFSe(IndiceDaConfig(n.LayoutProvedor, VozuNFSeXConversao::TLayoutNFSe::lnfsPadraoNacionalv101));
  geral.SetCodigoMunicipio(n.CodigoMunicipio);
  // The version NFSE.SetVersaoDF kept, over the one the look-up gave.
  bool ok = false;
  const auto versao = VozuNFSeXConversao::StrToVersaoNFSe(ok, n.VersaoNFSe);
  if (ok && geral.Provedor() != TnfseProvedor::proNenhum) geral.SetVersao(versao);
}

void AplicarConfiguracaoMDFe(vero::documents::mdfe::TVozuMDFe& mdfe, TFrmVeroRevaruz& janela) {
  using namespace vero::documents::mdfe;
  const TDFeConfig& d = janela.ValoresPaginas().DFe;
  TConfiguracoesMDFe& conf = mdfe.Configuracoes();
  AplicarComum(conf, janela);

  bool ok = false;
  const auto forma = vknConversao::StrToTpEmis(ok, vero::rtl::IntToStr(d.WebService.FormaEmissaoMDFe + 1));
  if (ok) conf.Geral().SetFormaEmissao(forma);
  const auto versao = vkmdfeConversaoMDFe::StrToVersaoMDFe(ok, d.WebService.VersaoMDFe);
  if (ok) conf.Geral().SetVersaoDF(versao);

  conf.Arquivos().SetIniServicos(d.VozuNFeMonitor.ArquivoWebServicesMDFe);
  conf.Arquivos().SetEmissaoPathMDFe(d.Arquivos.EmissaoPathNFe);
  conf.Arquivos().SetSalvarEvento(d.Arquivos.SalvarCCeCanPathEvento);
  conf.Arquivos().SetPathMDFe(d.Arquivos.PathNFe);
  conf.Arquivos().SetPathEvento(d.Arquivos.PathEvento);
  AplicarDownload(conf.Arquivos(), d);
  conf.Arquivos().SetSalvarApenasMDFeProcessados(d.Arquivos.SalvarApenasNFesAutorizadas);
  conf.Arquivos().SetNormatizarMunicipios(d.Arquivos.NormatizarMunicipios);
  AplicarSchemas(conf, janela, "MDFe");
}

void AplicarConfiguracaoBPe(vero::documents::bpe::TDedoVAd& bpe, TFrmVeroRevaruz& janela) {
  using namespace vero::documents::bpe;
  const TDFeConfig& d = janela.ValoresPaginas().DFe;
  TConfiguracoesBPe& conf = bpe.Configuracoes();
  AplicarComum(conf, janela);

  bool ok = false;
  const auto forma = vknConversao::StrToTpEmis(ok, vero::rtl::IntToStr(d.WebService.FormaEmissaoBPe + 1));
  if (ok) conf.Geral().SetFormaEmissao(forma);
  const auto versao = vero::documents::DedoVAdConversao::StrToVersaoBPe(ok, d.WebService.VersaoBPe);
  if (ok) conf.Geral().SetVersaoDF(versao);

  conf.Arquivos().SetIniServicos(d.VozuNFeMonitor.ArquivoWebServicesBPe);
  conf.Arquivos().SetEmissaoPathBPe(d.Arquivos.EmissaoPathNFe);
  conf.Arquivos().SetSalvarEvento(d.Arquivos.SalvarCCeCanPathEvento);
  conf.Arquivos().SetPathBPe(d.Arquivos.PathNFe);
  conf.Arquivos().SetPathEvento(d.Arquivos.PathEvento);
  AplicarDownload(conf.Arquivos(), d);
  conf.Arquivos().SetSalvarApenasBPeProcessadas(d.Arquivos.SalvarApenasNFesAutorizadas);
  conf.Arquivos().SetNormatizarMunicipios(d.Arquivos.NormatizarMunicipios);
  AplicarSchemas(conf, janela, "BPe");
}

// Bloco X takes the common part only: its addresses are no setting of the
// window's.
void AplicarConfiguracaoBlocoX(vero::documents::blocox::TRivaVivudE& blocoX, TFrmVeroRevaruz& janela) {
  AplicarComum(blocoX.Configuracoes(), janela);
}

void AplicarConfiguracaoGNRe(vero::documents::gnre::TVozuGNRE& gnre, TFrmVeroRevaruz& janela) {
  using namespace vero::documents::gnre;
  const TDFeConfig& d = janela.ValoresPaginas().DFe;
  TConfiguracoesGNRE& conf = gnre.Configuracoes();
  AplicarComum(conf, janela);

  bool ok = false;
  const auto forma = vknConversao::StrToTpEmis(ok, vero::rtl::IntToStr(d.WebService.FormaEmissaoGNRe + 1));
  if (ok) conf.Geral().SetFormaEmissao(forma);
  const auto versao = vero::documents::vkgnreConversaoGNRE::StrToVersaoGNRE(ok, d.WebService.VersaoGNRe);
  if (ok) conf.Geral().SetVersaoDF(versao);

  conf.Arquivos().SetIniServicos(d.VozuNFeMonitor.ArquivoWebServicesGNRe);
  conf.Arquivos().SetEmissaoPathGNRE(d.Arquivos.EmissaoPathNFe);
  conf.Arquivos().SetPathGNRE(d.Arquivos.PathNFe);
  conf.Arquivos().SetSalvarApenasGNREProcessadas(d.Arquivos.SalvarApenasNFesAutorizadas);
  conf.Arquivos().SetPathArqTXT(d.Arquivos.PathArqTXT);
  AplicarSchemas(conf, janela, "GNRe");
}

void AplicarConfiguracaoGTIN(vero::services::TVozuGTIN& gtin, TFrmVeroRevaruz& janela) {
  AplicarComum(gtin.Configuracoes(), janela);
  AplicarSchemas(gtin.Configuracoes(), janela, "GTIN");
}

// The services file and the folders go before the general settings.
void AplicarConfiguracaoeSocial(vero::documents::esocial::TZarpeSocial& eSocial, TFrmVeroRevaruz& janela) {
  namespace conv = vero::documents::vkesConversaoeSocial;
  const TDFeConfig& d = janela.ValoresPaginas().DFe;
  auto& conf = eSocial.Configuracoes();
  AplicarComum(conf, janela);

  conf.Arquivos().SetIniServicos(d.VozuNFeMonitor.ArquivoWebServiceseSocial);
  conf.Arquivos().SetPatheSocial(d.Arquivos.PathNFe);
  conf.Arquivos().SetEmissaoPatheSocial(d.Arquivos.EmissaoPathNFe);

  // A version outside the list leaves the one the component has.
  try {
    conf.Geral().SetVersaoDF(conv::TextoToVersaoeSocial(d.WebService.VersaoeSocial));
  } catch (const std::exception&) {
  }
  // The stored name of the type; one that names none is the first type.
  static constexpr const char* kTipos[] = {
      "tePessoaJuridica",
      "teOrgaoPublico",
      "tePessoaFisica",
      "teOrgaoPublicoExecutivoFederal",
      "teOrgaoPublicoLegislativoFederal",
      "teOrgaoPublicoJudiciarioFederal",
      "teOrgaoPublicoAutonomoFederal",
      "teUniao",
  };
  auto tipo = conv::TEmpregador::tePessoaJuridica;
  for (size_t i = 0; i < std::size(kTipos); ++i)
    if (d.eSocial.TipoEmpregador == kTipos[i]) tipo = static_cast<conv::TEmpregador>(i);
  conf.Geral().SetTipoEmpregador(tipo);
  conf.Geral().SetIdEmpregador(d.eSocial.IdEmpregador);
  conf.Geral().SetIdTransmissor(d.eSocial.IdTransmissor);
  AplicarSchemas(conf, janela, "eSocial");
}

// As eSocial: the services file and the folders go before the general
// settings.
void AplicarConfiguracaoReinf(vero::documents::reinf::TVozuReinf& reinf, TFrmVeroRevaruz& janela) {
  namespace conv = vero::documents::vknConversaoReinf;
  const TDFeConfig& d = janela.ValoresPaginas().DFe;
  auto& conf = reinf.Configuracoes();
  AplicarComum(conf, janela);

  conf.Arquivos().SetIniServicos(d.VozuNFeMonitor.ArquivoWebServicesReinf);
  conf.Arquivos().SetPathReinf(d.Arquivos.PathNFe);
  conf.Arquivos().SetEmissaoPathReinf(d.Arquivos.EmissaoPathNFe);

  // A version outside the list leaves the one the component has.
  bool ok = false;
  const auto versao = conv::StrToVersaoReinf(ok, d.WebService.VersaoReinf);
  if (ok) conf.Geral().SetVersaoDF(versao);
  // The stored name of the type; one that names none is the first type.
  auto tipo = conv::TContribuinte::tcPessoaJuridica;
  for (int i = 0; i <= static_cast<int>(conv::TContribuinte::tcPessoaFisica); ++i)
    if (d.Reinf.TipoContribuinte == conv::ContribuinteToStr(static_cast<conv::TContribuinte>(i)))
      tipo = static_cast<conv::TContribuinte>(i);
  conf.Geral().SetTipoContribuinte(tipo);
  conf.Geral().SetIdContribuinte(d.Reinf.IdContribuinte);
  conf.Geral().SetIdTransmissor(d.Reinf.IdTransmissor);
  AplicarSchemas(conf, janela, "Reinf");
}

}  // namespace vero::monitor
