#include "documents/nfse/layouts/SilTecnologia/SilTecnologiaReader.h"

#include "documents/nfse/VozuNFSeXIni.h"
#include "foundation/system/VozuUtilFilesIO.h"

namespace vero::documents::nfse {

namespace {

using P = TDadosPessoa;
using E = TEndereco;

constexpr TCampoIniNFSe<P> kEmitente[] = {
    IniTexto<&P::Identificacao, &TIdentificacao::CNPJCPF>("CNPJ|CNPJCPF"),
    IniTexto<&P::Identificacao, &TIdentificacao::InscricaoMunicipal>("InscricaoMunicipal"),
    IniTexto<&P::RazaoSocial>("RazaoSocial"),
    IniTexto<&P::NomeFantasia>("NomeFantasia"),
    IniTexto<&P::Endereco, &E::Endereco>("Logradouro"),
    IniTexto<&P::Endereco, &E::Numero>("Numero"),
    IniTexto<&P::Endereco, &E::Complemento>("Complemento"),
    IniTexto<&P::Endereco, &E::Bairro>("Bairro"),
    IniTexto<&P::Endereco, &E::CodigoMunicipio>("CodigoMunicipio"),
    IniTexto<&P::Endereco, &E::CEP>("CEP"),
    IniTexto<&P::Endereco, &E::UF>("UF"),
    IniTexto<&P::Contato, &TContato::Telefone>("Telefone"),
    IniTexto<&P::Contato, &TContato::Email>("Email"),
};

template <typename D>
void CopiarEmitente(const TDadosPessoa& de, D& para) {
  para.IdentificacaoPrestador.CNPJCPF = de.Identificacao.CNPJCPF;
  para.IdentificacaoPrestador.InscricaoMunicipal = de.Identificacao.InscricaoMunicipal;
  para.RazaoSocial = de.RazaoSocial;
  para.NomeFantasia = de.NomeFantasia;
  const TEndereco& e = de.Endereco;
  para.Endereco.Endereco = e.Endereco;
  para.Endereco.Numero = e.Numero;
  para.Endereco.Complemento = e.Complemento;
  para.Endereco.Bairro = e.Bairro;
  para.Endereco.CodigoMunicipio = e.CodigoMunicipio;
  para.Endereco.UF = e.UF;
  para.Endereco.CEP = e.CEP;
  para.Contato.Telefone = de.Contato.Telefone;
  para.Contato.Email = de.Contato.Email;
}

}  // namespace

bool TNFSeR_SilTecnologiaAPIPropria::LerIni() {
  if (!TNFSeR_PadraoNacional::LerIni()) return false;
  vero::rtl::TMemIniFile ini;
  vero::foundation::CarregarIniTextoOuArquivo(Arquivo(), ini);
  LerINISecaoEmitente(ini);
  return true;
}

void TNFSeR_SilTecnologiaAPIPropria::LerINISecaoEmitente(const vero::rtl::TCustomIniFile& AIni) {
  if (!AIni.SectionExists("Emitente")) return;
  TDadosPessoa& emit = NFSe->infNFSe.emit;
  TContextoIni contexto;
  contexto.Provedor = &Provider;
  LerCamposIniNFSe(AIni, "Emitente", emit, contexto, std::span<const TCampoIniNFSe<P>>(kEmitente));
  CopiarEmitente(emit, NFSe->Prestador);
  CopiarEmitente(emit, NFSe->Emitente);
}

}  // namespace vero::documents::nfse
