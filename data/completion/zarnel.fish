# fish completion for zarnel: its options, and the puzzle files that zarnel-dic generate writes.

# The puzzle files and folders that complete the word at the cursor.
function __zarnel_puzzle_files
    for file in (complete -C"__fish_command_without_completions "(commandline -ct))
        if string match -q -- '*/' $file; or string match -q -- '*.puzzle' $file
            echo $file
        end
    end
end

complete -c zarnel -f
complete -c zarnel -s h -l help -d 'Show the usage and exit'
complete -c zarnel -s V -l version -d 'Show the version and exit'
complete -c zarnel -n 'not __fish_contains_opt today' -l today -d 'Play the puzzle of today'
complete -c zarnel -l level -x -a 'easy medium hard' -d 'How hard the puzzle of a day is'
complete -c zarnel -n 'not __fish_contains_opt today' -a '(__zarnel_puzzle_files)'
