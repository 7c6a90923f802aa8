// The configuration commands: credentials, services table, environment,
// layout version, issuer, city and layout standard, and what the selected
// provider offers. Most also keep the value in the monitor's file.

#include "documents/nfse/RecursosNFSe.h"
#include "documents/nfse/VozuNFSeXConfiguracoes.h"
#include "documents/nfse/VozuNFSeXConversao.h"
#include "foundation/runtime/IniFile.h"
#include "foundation/system/VozuUtilFilesIO.h"
#include "monitor/nfse/MetodosNFSe.h"
#include "monitor/nfse/NFSeRespostas.h"

namespace vero::monitor::nfse {

namespace conv = vero::documents::VozuNFSeXConversao;
using vero::rtl::Exception;

void TMetodoSetAutenticacaoNFSe::Execute() {
  auto& emitente = NFSe().Configuracoes().Geral().Emitente();
  emitente.WSUser = Param(0);
  emitente.WSSenha = Param(1);
  emitente.WSChaveAcesso = Param(2);
  emitente.WSChaveAutoriz = Param(3);
  emitente.WSFraseSecr = Param(4);
  TMonitorConfig& config = Config();
  config.NFSe.Usuario = Param(0);
  config.NFSe.Senha = Param(1);
  config.NFSe.ChaveAcesso = Param(2);
  config.NFSe.ChaveAutenticacao = Param(3);
  config.NFSe.FraseSecreta = Param(4);
  config.SalvarArquivo();
}

void TMetodoSetPathArquivoWebServices::Execute() {
  const std::string arquivo = Param(0);
  NFSe().Configuracoes().WebServices().Params().Clear();
  NFSe().Configuracoes().Arquivos().SetIniServicos(arquivo);
  NFSe().RecarregarIniServicos();
  TMonitorConfig& config = Config();
  config.DFe.VozuNFeMonitor.ArquivoWebServicesNFSe = arquivo;
  config.SalvarArquivo();
}

void TMetodoSetAmbiente::Execute() {
  const int ambiente = ParamInt(0, 2);
  if (ambiente < 1 || ambiente > 2) throw Exception("Ambiente Inválido: " + std::to_string(ambiente));
  TMonitorConfig& config = Config();
  config.DFe.WebService.Ambiente = ambiente - 1;
  config.SalvarArquivo();
}

void TMetodoSetVersaoDF::Execute() {
  std::string texto = Param(0);
  if (texto.empty()) texto = "1.00";
  bool ok = false;
  const conv::TVersaoNFSe versao = conv::StrToVersaoNFSe(ok, texto);
  if (!ok) throw Exception("Versão inválida: " + texto);
  auto& geral = NFSe().Configuracoes().Geral();
  geral.SetVersao(versao);
  // Kept as the other families keep theirs, so that reading the INI again
  // does not put the city's version back; the version in force is kept.
  TMonitorConfig& config = Config();
  config.NFSe.VersaoNFSe = conv::VersaoNFSeToStr(geral.Versao());
  config.SalvarArquivo();
}

void TMetodoSetEmitente::Execute() {
  auto& emitente = NFSe().Configuracoes().Geral().Emitente();
  emitente.CNPJ = Param(0);
  emitente.InscMun = Param(1);
  emitente.RazSocial = Param(2);
  auto& dados = emitente.DadosEmitente;
  const std::string ini = Param(3);
  if (!vero::rtl::Trim(ini).empty()) {
    vero::rtl::TMemIniFile arq;
    vero::foundation::CarregarIniTextoOuArquivo(ini, arq);
    constexpr std::string_view kSecao = "DadosEmitente";
    if (arq.SectionExists(kSecao)) {
      dados.InscricaoEstadual = arq.ReadString(kSecao, "IE", "");
      dados.Endereco = arq.ReadString(kSecao, "Endereco", "");
      dados.Numero = arq.ReadString(kSecao, "Numero", "");
      dados.Bairro = arq.ReadString(kSecao, "Bairro", "");
      dados.Complemento = arq.ReadString(kSecao, "Complemento", "");
      dados.CEP = arq.ReadString(kSecao, "CEP", "");
      dados.Email = arq.ReadString(kSecao, "Email", "");
      dados.Telefone = arq.ReadString(kSecao, "Telefone", "");
    }
  }
  TMonitorConfig& config = Config();
  config.NFSe.CNPJEmitente = Param(0);
  config.NFSe.IMEmitente = Param(1);
  config.NFSe.NomeEmitente = Param(2);
  config.NFSe.IEEmitente = dados.InscricaoEstadual;
  config.NFSe.EnderecoEmitente = dados.Endereco;
  config.NFSe.NumeroEmitente = dados.Numero;
  config.NFSe.BairroEmitente = dados.Bairro;
  config.NFSe.ComplementoEmitente = dados.Complemento;
  config.NFSe.CEPEmitente = dados.CEP;
  config.NFSe.EmailEmitente = dados.Email;
  config.NFSe.FoneEmitente = dados.Telefone;
  config.SalvarArquivo();
}

void TMetodoSetCodigoMunicipio::Execute() {
  const int codigo = ParamInt(0, 0);
  // The user's services file over the built-in table, as the look-up reads them.
  vero::rtl::TMemIniFile servicos;
  servicos.SetStrings(NFSe().Configuracoes().WebServices().Params());
  servicos.SetTabela(&vero::documents::nfse::TabelaServicosNFSe());
  const std::string secao = std::to_string(codigo);
  const std::string nome = servicos.ReadString(secao, "Nome", "");
  const std::string uf = servicos.ReadString(secao, "UF", "");
  NFSe().Configuracoes().Geral().SetCodigoMunicipio(codigo);
  TMonitorConfig& config = Config();
  config.NFSe.CodigoMunicipio = codigo;
  // The new city's version is the one its look-up gave.
  config.NFSe.VersaoNFSe.clear();
  config.NFSe.NomeMunicipio = nome;
  config.NFSe.UFMunicipio = uf;
  config.SalvarArquivo();
}

void TMetodoSetLayoutNFSe::Execute() {
  bool ok = false;
  const conv::TLayoutNFSe layout = conv::StrToLayoutNFSe(ok, Param(0));
  auto& geral = NFSe().Configuracoes().Geral();
  geral.SetLayoutNFSe(ok ? layout : conv::TLayoutNFSe::lnfsProvedor);
  TMonitorConfig& config = Config();
  config.NFSe.LayoutProvedor = vero::rtl::StrToIntDef(conv::LayoutNFSeToStr(geral.LayoutNFSe()), 0);
  config.NFSe.VersaoNFSe.clear();
  config.SalvarArquivo();
}

void TMetodoObterInformacoesProvedor::Execute() {
  TObterInformacoesProvedorResposta registro(Tipo(), TVozuLibCodificacao::codUTF8);
  registro.Processar(NFSe().Configuracoes().Geral());
  AcrescentarRegistro(registro);
}

}  // namespace vero::monitor::nfse
