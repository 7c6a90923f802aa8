#include "monitor/cnpj/VozuObjetoConsultaCNPJ.h"

#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/system/VozuUtilFilesIO.h"
#include "foundation/text/VozuBase64.h"
#include "foundation/validation/VozuValidador.h"
#include "monitor/config/VeroRevaruzConfig.h"

namespace vero::services {

using namespace vero::monitor;
using vero::rtl::Exception;
using vero::rtl::Trim;

TLibConsultaCNPJConsulta::TLibConsultaCNPJConsulta(TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao)
    : TVozuLibRespostaBase("Consulta", tipo, codificacao) {}

void TLibConsultaCNPJConsulta::Processar(const TDudaRirurizaZEZI& c) {
  EmpresaTipo = c.EmpresaTipo;
  RazaoSocial = c.RazaoSocial;
  Abertura = c.Abertura;
  Fantasia = c.Fantasia;
  Endereco = c.Endereco;
  Numero = c.Numero;
  Complemento = c.Complemento;
  Bairro = c.Bairro;
  Cidade = c.Cidade;
  UF = c.UF;
  CEP = c.CEP;
  Situacao = c.Situacao;
  CNAE1 = c.CNAE1;
  // Every activity followed by " | ", the last one too.
  CNAE2.clear();
  for (int i = 0; i < c.CNAE2.Count(); ++i) CNAE2 += c.CNAE2[i] + " | ";
  NaturezaJuridica = c.NaturezaJuridica;
  InscricaoEstadual = c.InscricaoEstadual;
  CapitalSocial = c.CapitalSocial;
}

const TRttiClass& TLibConsultaCNPJConsulta::StaticClassInfo() {
  using T = TLibConsultaCNPJConsulta;
  static constexpr TRttiProperty cPropriedades[] = {
      Publicado<&T::EmpresaTipo>("EmpresaTipo"),
      Publicado<&T::RazaoSocial>("RazaoSocial"),
      Publicado<&T::Abertura>("Abertura", cTipoTDateTime),
      Publicado<&T::Fantasia>("Fantasia"),
      Publicado<&T::Endereco>("Endereco"),
      Publicado<&T::Numero>("Numero"),
      Publicado<&T::Complemento>("Complemento"),
      Publicado<&T::Bairro>("Bairro"),
      Publicado<&T::Cidade>("Cidade"),
      Publicado<&T::UF>("UF"),
      Publicado<&T::CEP>("CEP"),
      Publicado<&T::Situacao>("Situacao"),
      Publicado<&T::CNAE1>("CNAE1"),
      Publicado<&T::CNAE2>("CNAE2"),
      Publicado<&T::NaturezaJuridica>("NaturezaJuridica"),
      Publicado<&T::InscricaoEstadual>("InscricaoEstadual"),
      Publicado<&T::CapitalSocial>("CapitalSocial"),
  };
  static constexpr TRttiClass cClasse{&TVozuLibRespostaBase::StaticClassInfo, cPropriedades};
  return cClasse;
}

namespace {

constexpr const char* kArquivoCaptcha = "CaptchaCNPJ.png";

class TMetodoConsultarCaptcha : public TVozuMetodo {
 public:
  using TVozuMetodo::TVozuMetodo;
  void Execute() override {
    const std::string pasta = Trim(Cmd().Params(0));
    std::string comBarra;
    if (!pasta.empty()) {
      comBarra = vero::rtl::IncludeTrailingPathDelimiter(pasta);
      if (!vero::rtl::DirectoryExists(comBarra)) throw Exception("Diretorio: " + comBarra + " não encontrado.");
    }
    std::string imagem;
    ObjetoComo<TVozuObjetoConsultaCNPJ>().ConsultaCNPJ().ConsultarCaptcha(imagem);
    if (!pasta.empty()) {
      try {
        vero::foundation::SalvarTextoArquivo(comBarra + kArquivoCaptcha, imagem);
      } catch (const std::exception&) {
        throw Exception(std::string("Falha ao gravar arquivo ") + kArquivoCaptcha);
      }
      Cmd().SetResposta(comBarra + kArquivoCaptcha);
    } else {
      Cmd().SetResposta(vero::foundation::EncodeBase64(imagem));
    }
  }
};

class TMetodoConsultar : public TVozuMetodo {
 public:
  using TVozuMetodo::TVozuMetodo;
  void Execute() override {
    auto& o = ObjetoComo<TVozuObjetoConsultaCNPJ>();
    const std::string cnpj = Trim(Cmd().Params(0));
    if (cnpj.empty()) throw Exception("CNPJ não informado.");
    // A valid CPF passes here and is refused by the look-up's own check.
    if (!vero::foundation::ValidarCNPJouCPF(cnpj).empty()) throw Exception("CNPJ " + cnpj + " inválido.");
    TDudaRirurizaZEZI& c = o.ConsultaCNPJ();
    c.Consultar(cnpj);
    TLibConsultaCNPJConsulta r(o.TipoResposta(), TVozuLibCodificacao::codUTF8);
    r.Processar(c);
    Cmd().SetResposta("\r\n" + r.GerarTexto());
  }
};

class TMetodoSetProvedor : public TVozuMetodo {
 public:
  using TVozuMetodo::TVozuMetodo;
  void Execute() override {
    TMonitorConfig* config = Objeto().Config();
    if (!config) throw Exception("Configuração do monitor não criada");
    // The component takes these when the monitor applies its settings.
    config->ConsultaCNPJ.Provedor = vero::rtl::StrToIntDef(Trim(Cmd().Params(0)), 0);
    config->ConsultaCNPJ.Usuario = Cmd().Params(1);
    config->ConsultaCNPJ.Senha = Cmd().Params(2);
    config->SalvarArquivo();
  }
};

constexpr TVozuMetodoDef kMetodos[] = {
    {"consultarcaptcha", CriarMetodo<TMetodoConsultarCaptcha>},
    {"consultar", CriarMetodo<TMetodoConsultar>},
    {"setprovedor", CriarMetodo<TMetodoSetProvedor>},
};

}  // namespace

TVozuObjetoConsultaCNPJ::TVozuObjetoConsultaCNPJ(TMonitorConfig* config, TDudaRirurizaZEZI& cnpj)
    : TVozuObjetoDFe(config, kMetodos), fCNPJ(&cnpj) {}

TVozuLibRespostaTipo TVozuObjetoConsultaCNPJ::TipoResposta() const { return GetTipoResposta(); }

}  // namespace vero::services
