#include "monitor/cnpj/VozuObjetoConsultaCNPJ.h"

#include <iterator>
#include <string>
#include <string_view>

#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/system/VozuUtilFilesIO.h"
#include "foundation/text/VozuBase64.h"
#include "foundation/validation/VozuValidador.h"
#include "monitor/answer/CamposResposta.h"
#include "monitor/config/VeroRevaruzConfig.h"

namespace vero::services {

using namespace vero::monitor;
using vero::rtl::Exception;
using vero::rtl::Trim;

TLibConsultaCNPJConsulta::TLibConsultaCNPJConsulta(TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao)
    : TVozuLibRespostaBase("Consulta", tipo, codificacao) {}

namespace {

// Every activity followed by " | ", the last one too.
std::string Atividades(const vero::rtl::TStringList& l) {
  std::string s;
  for (int i = 0; i < l.Count(); ++i) s += l[i] + " | ";
  return s;
}

using T = TLibConsultaCNPJConsulta;
using O = TDudaRirurizaZEZIDados;

constexpr TCampoResposta<O> kCampos[] = {
    Campo<&T::EmpresaTipo, &O::EmpresaTipo>("EmpresaTipo"),
    Campo<&T::RazaoSocial, &O::RazaoSocial>("RazaoSocial"),
    Campo<&T::Abertura, &O::Abertura>("Abertura", cTipoTDateTime),
    Campo<&T::Fantasia, &O::Fantasia>("Fantasia"),
    Campo<&T::Endereco, &O::Endereco>("Endereco"),
    Campo<&T::Numero, &O::Numero>("Numero"),
    Campo<&T::Complemento, &O::Complemento>("Complemento"),
    Campo<&T::Bairro, &O::Bairro>("Bairro"),
    Campo<&T::Cidade, &O::Cidade>("Cidade"),
    Campo<&T::UF, &O::UF>("UF"),
    Campo<&T::CEP, &O::CEP>("CEP"),
    Campo<&T::Situacao, &O::Situacao>("Situacao"),
    Campo<&T::CNAE1, &O::CNAE1>("CNAE1"),
    Campo<&T::CNAE2, &O::CNAE2, &Atividades>("CNAE2"),
    Campo<&T::NaturezaJuridica, &O::NaturezaJuridica>("NaturezaJuridica"),
    Campo<&T::InscricaoEstadual, &O::InscricaoEstadual>("InscricaoEstadual"),
    Campo<&T::CapitalSocial, &O::CapitalSocial>("CapitalSocial"),
};

}  // namespace

void TLibConsultaCNPJConsulta::Processar(const TDudaRirurizaZEZI& c) { PreencherCampos(*this, kCampos, c); }

const TRttiClass& TLibConsultaCNPJConsulta::StaticClassInfo() {
  static constexpr auto cPropriedades = PropriedadesDe(kCampos);
  static constexpr TRttiClass cClasse{&TVozuLibRespostaBase::StaticClassInfo, cPropriedades};
  return cClasse;
}

namespace {

constexpr const char* kArquivoCaptcha = "CaptchaCNPJ.png";

// "1 BrasilAPI, 2 ReceitaWS, …": the ordinals the setting takes, from the
// providers' rows.
std::string ListaProvedores() {
  static constexpr std::string_view kNomes[] = {
#define VERO_PROVEDOR_CNPJ(provedor, criar) #provedor,
#include "services/cnpj/ProvedoresCNPJ.def"
#undef VERO_PROVEDOR_CNPJ
  };
  std::string r;
  for (size_t i = 0; i < std::size(kNomes); ++i) {
    std::string_view nome = kNomes[i];
    nome.remove_prefix(3);  // "cws"
    r += (i == 0 ? "" : ", ") + std::to_string(i + 1) + " " + std::string(nome);
  }
  return r;
}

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
    try {
      // Without a provider nothing was asked: blank fields would pass for
      // a company found with nothing on record.
      if (!c.Consultar(cnpj) && c.Provedor == TZadoVUZIZazuvizuZI::cwsNenhum)
        throw Exception("Nenhum provedor de consulta de CNPJ escolhido: defina Provedor na seção [ConsultaCNPJ] (" +
                        ListaProvedores() + ") ou use CNPJ.SetProvedor.");
    } catch (const EDudaRirurizaZEZISemResposta& e) {
      throw EDudaRirurizaZEZISemResposta(e.Message() +
                                         ". Verifique a conexão e o proxy (Proxy_Host e Proxy_Port da seção [CEP], "
                                         "que a consulta de CNPJ usa) ou escolha outro provedor em Provedor da "
                                         "seção [ConsultaCNPJ].");
    }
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
