#pragma once
// The NFS-e component set for a run against the stand-in service: the
// services INI, OpenSSL with the test client certificate and the
// stand-in's CA, the environment, nothing saved, the issuer's CNPJ and
// municipal registration; the notes the runs send and the errors of an
// answer, one line each.

#include <string>

#include "documents/nfse/VozuNFSeX.h"
#include "foundation/runtime/DateTime.h"
#include "testsupport/ServidorSefaz.h"

namespace vero::documents::nfse::testes {

inline void PrepararComponenteNFSe(TVozuNFSeX& ANFSe, const std::string& AIniServicos, const std::string& APastaNotas,
                                   const std::string& AArquivoAC, bool AHomologacao, int ATimeOut = 60000) {
  auto& conf = ANFSe.Configuracoes();
  conf.Arquivos().SetIniServicos(AIniServicos);
  conf.Geral().SetSSLLib(TSSLLib::libOpenSSL);
  conf.Certificados().SetArquivoPFX(vero::testsupport::CertificadoClienteSefaz());
  conf.Certificados().SetSenha(vero::testsupport::cSenhaClienteSefaz);
  conf.WebServices().SetTimeOut(ATimeOut);
  conf.WebServices().SetAmbiente(AHomologacao ? VozuDFeConversao::TVozuTipoAmbiente::taHomologacao
                                              : VozuDFeConversao::TVozuTipoAmbiente::taProducao);
  conf.Geral().SetSalvar(false);
  conf.Arquivos().SetSalvar(false);
  conf.Arquivos().SetPathNFSe(APastaNotas);
  conf.Geral().Emitente().CNPJ = "11.222.333/0001-81";
  conf.Geral().Emitente().InscMun = "12345";
  ANFSe.SSL().SetArquivoCA(AArquivoAC);
}

// An ABRASF 2.0x RPS taxed in the city, to a company taker.
inline void PreencherRpsComponente(TNFSe& n, const std::string& rps) {
  n.IdentificacaoRps.Numero = rps;
  n.IdentificacaoRps.Serie = "A1";
  n.IdentificacaoRps.Tipo = TTipoRPS::trRPS;
  n.DataEmissao = vero::rtl::EncodeDate(2026, 12, 1) + vero::rtl::EncodeTime(10, 20, 30, 0);
  n.Competencia = vero::rtl::EncodeDate(2026, 12, 1);
  n.NaturezaOperacao = TnfseNaturezaOperacao::no1;
  n.OptanteSimplesNacional = TnfseSimNao::snNao;
  n.IncentivadorCultural = TnfseSimNao::snNao;
  TDadosServico& s = n.Servico;
  s.ItemListaServico = "1.07";
  s.CodigoTributacaoMunicipio = "0107";
  s.Discriminacao = "Suporte tecnico";
  s.CodigoMunicipio = "3000001";
  s.MunicipioIncidencia = 3000001;
  s.ExigibilidadeISS = TnfseExigibilidadeISS::exiExigivel;
  s.Valores.ValorServicos = 1000;
  s.Valores.IssRetido = TnfseIssRetido::stNormal;
  s.Valores.ValorIss = 50;
  s.Valores.BaseCalculo = 1000;
  s.Valores.Aliquota = 5;
  s.Valores.ValorLiquidoNfse = 1000;
  n.Prestador.IdentificacaoPrestador.CNPJCPF = "11222333000181";
  n.Prestador.IdentificacaoPrestador.InscricaoMunicipal = "12345";
  TDadosTomador& t = n.Tomador;
  t.IdentificacaoTomador.CNPJCPF = "44555666000199";
  t.RazaoSocial = "Cliente Exemplo Ltda";
  t.Endereco.Endereco = "Rua das Flores";
  t.Endereco.Numero = "10";
  t.Endereco.Bairro = "Centro";
  t.Endereco.CodigoMunicipio = "3000001";
  t.Endereco.UF = "PR";
  t.Endereco.CEP = "80000000";
  t.Endereco.CodigoPais = 1058;
}

// A national DPS from the test client's CNPJ, not withheld.
inline void PreencherDpsComponente(TNFSe& n, const std::string& numero) {
  n.cLocEmi = "3550308";
  n.IdentificacaoRps.Serie = "1";
  n.IdentificacaoRps.Numero = numero;
  n.DataEmissao = vero::rtl::EncodeDateTime(2025, 3, 4, 10, 20, 30, 0);
  n.Competencia = vero::rtl::EncodeDate(2025, 3, 4);
  n.verAplic = "Vero 1.0";
  n.tpEmit = TtpEmit::tePrestador;
  n.Prestador.IdentificacaoPrestador.CNPJCPF = vero::testsupport::cCNPJClienteSefaz;
  n.OptanteSN = TOptanteSN::osnNaoOptante;
  n.RegimeEspecialTributacao = TnfseRegimeEspecialTributacao::retNenhum;
  n.Tomador.IdentificacaoTomador.CNPJCPF = "11222333000181";
  n.Tomador.RazaoSocial = "Tomadora Ltda";
  TDadosServico& s = n.Servico;
  s.CodigoMunicipio = "3550308";
  s.ItemListaServico = "01.01.01";
  s.CodigoNBS = "123456789";
  s.Discriminacao = "Desenvolvimento";
  s.Valores.ValorServicos = 1000;
  s.Valores.tribMun.tribISSQN = TtribISSQN::tiOperacaoTributavel;
  s.Valores.tribMun.tpRetISSQN = TtpRetISSQN::trNaoRetido;
  s.Valores.tribMun.pAliq = 2;
  s.Valores.totTrib.indTotTrib = TindTotTrib::indNao;
}

inline std::string ErrosDaRespostaNFSe(TNFSeWebserviceResponse& r) {
  std::string t;
  for (int i = 0; i < r.Erros().Count(); ++i) t += r.Erros()[i]->Codigo + " " + r.Erros()[i]->Descricao + "\n";
  return t;
}

}  // namespace vero::documents::nfse::testes
